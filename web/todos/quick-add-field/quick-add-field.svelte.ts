import type { TransactionResult, WorkspaceState } from '../../records/index';
import type { QuickChip, QuickParse } from '../quick-add/index';
import type { QuickDefaults } from './chip-row';

// The state of one quick-add field: the typed line, the defaults the user removed for this entry, and the parse of
// the line once the parser has loaded. Submitting dispatches the operation; the field clears when it succeeded.

type QuickAddModule = typeof import('../quick-add/index');

export type Dispatch = (
  op: string,
  args: Readonly<Record<string, unknown>>,
) => Promise<TransactionResult | null>;

export interface FieldSettings {
  readonly defaults: QuickDefaults;
  readonly allowNotes: boolean;
  readonly dispatch: Dispatch;
  /** Told the id of each todo added here. */
  readonly onadded?: (id: string) => void;
}

/** Loads the parser every field shares; a caller that must not leave the load pending (a test ending) awaits it. */
export const loadParser = (): Promise<QuickAddModule> => import('../quick-add/index');

/** The first record the transaction created. */
function createdId(result: TransactionResult): string | undefined {
  return result.changes.find((change) => change.kind === 'rec' && change.before === null)?.id;
}

export class QuickAddField {
  text = $state('');
  removedDay = $state(false);
  removedContext = $state(false);
  #parser = $state<QuickAddModule | null>(null);
  #busy = false;

  constructor(load: () => Promise<QuickAddModule> = loadParser) {
    void load().then((module) => {
      this.#parser = module;
    });
  }

  get ready(): boolean {
    return this.#parser !== null;
  }

  parse(today: string, state: WorkspaceState | undefined): QuickParse | undefined {
    return this.#parser?.parseQuick(this.text, { today, ...(state ? { state } : {}) });
  }

  type(text: string): void {
    this.text = text;
  }

  /** Takes a recognised phrase back into the title. */
  unparse(chip: QuickChip): void {
    if (this.#parser) this.text = this.#parser.unparse(this.text, chip);
  }

  acceptSuggestion(parse: QuickParse): boolean {
    if (!this.#parser || !parse.suggestion) return false;
    this.text = this.#parser.acceptSuggestion(this.text, parse);
    return true;
  }

  removeDefaultDay(): void {
    this.removedDay = true;
  }

  removeDefaultContext(): void {
    this.removedContext = true;
  }

  /** Escape: true when there was text to clear, false when the field should be left. */
  clear(): boolean {
    if (this.text === '') return false;
    this.text = '';
    return true;
  }

  async submit(parse: QuickParse | undefined, settings: FieldSettings): Promise<void> {
    const text = this.text.trim();
    if (text === '' || this.#busy) return;
    this.#busy = true;
    try {
      if (parse?.kind === 'note' && settings.allowNotes) {
        const result = await settings.dispatch('page.create', {
          type: 'note',
          title: parse.title || 'Untitled',
        });
        if (result) this.text = '';
        return;
      }
      const result = await settings.dispatch('todo.add', {
        text,
        defaults: this.#defaultsFor(settings.defaults),
      });
      if (!result) return;
      this.text = '';
      this.removedDay = false;
      this.removedContext = false;
      const id = createdId(result);
      if (id) settings.onadded?.(id);
    } finally {
      this.#busy = false;
    }
  }

  #defaultsFor(defaults: QuickDefaults): QuickDefaults {
    const { day, context, project, ...rest } = defaults;
    return {
      ...rest,
      ...(day !== undefined && !this.removedDay ? { day } : {}),
      ...(!this.removedContext && context !== undefined ? { context } : {}),
      ...(!this.removedContext && project !== undefined ? { project } : {}),
    };
  }
}
