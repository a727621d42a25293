import { displayKind, type StoredRecord, type WorkspaceState } from '../../records/index';
import type {
  ActionLoader,
  ActionProvider,
  ActionRecord,
  CommandRecord,
  DeriveFunction,
  FolderView,
  FooterRecord,
  IdentifiedRecord,
  InboxRowLoader,
  KeyedRecord,
  ObjectContext,
  PageLoader,
  SectionRecord,
  SheetLoader,
  SidebarEntry,
  UiRegistration,
} from './types';

// The user-interface registry. Registrations happen only while the entry module evaluates; afterwards the
// collections are only read. A registration under the unit "b1" is a soft default that one later unit may
// replace; anything else registered twice is a build fault and throws at once.

/** The unit the entry module registers its own defaults under. */
export const BASE_UNIT = 'b1';

interface ValueMemo {
  readonly state: WorkspaceState;
  readonly minute: string;
  readonly value: unknown;
}

const byOrder = (a: { order: number }, b: { order: number }): number => a.order - b.order;

export class UiRegistry implements UiRegistration {
  readonly pages = new Map<string, PageLoader>();
  readonly sheets = new Map<string, SheetLoader>();
  readonly blocks = new Map<string, unknown>();
  readonly inboxRows = new Map<string, InboxRowLoader>();
  readonly folderViews = new Map<string, FolderView>();
  readonly terminals = new Map<string, unknown>();
  readonly backends = new Map<string, unknown>();
  readonly derives = new Map<string, DeriveFunction>();
  readonly commands = new Map<string, CommandRecord>();
  readonly settingsPanels = new Map<string, KeyedRecord>();
  readonly importers = new Map<string, KeyedRecord>();
  readonly dropTargets = new Map<string, IdentifiedRecord>();
  readonly fileTargets = new Map<string, IdentifiedRecord>();
  readonly footers = new Map<string, FooterRecord>();
  /** Per record type, sorted by `order`. */
  readonly sections = new Map<string, SectionRecord[]>();
  readonly actionDefs = new Map<string, ActionProvider[]>();
  readonly actionLoaders = new Map<string, Array<() => Promise<void>>>();
  /** Sorted by `order`. */
  readonly nav: SidebarEntry[] = [];

  #unit = BASE_UNIT;
  readonly #soft = new Set<string>();
  readonly #values = new Map<string, ValueMemo>();

  get unit(): string {
    return this.#unit;
  }

  /** The soft names of registrations made under "b1" that no later unit has replaced yet. */
  get soft(): ReadonlySet<string> {
    return this.#soft;
  }

  setUnit(unit: string): void {
    this.#unit = unit;
  }

  page(key: string, loader: PageLoader): void {
    this.#put(this.pages, key, loader, 'page');
  }

  sheet(key: string, loader: SheetLoader): void {
    this.#put(this.sheets, key, loader, 'sheet');
  }

  block(key: string, value: unknown): void {
    this.#put(this.blocks, key, value, 'block');
  }

  inboxRow(key: string, loader: InboxRowLoader): void {
    this.#put(this.inboxRows, key, loader, 'inboxRow');
  }

  folderView(key: string, view: FolderView): void {
    this.#put(this.folderViews, key, view, 'folderView');
  }

  terminal(key: string, value: unknown): void {
    this.#put(this.terminals, key, value, 'terminal');
  }

  backend(key: string, value: unknown): void {
    this.#put(this.backends, key, value, 'backend');
  }

  derive(key: string, derive: DeriveFunction): void {
    this.#put(this.derives, key, derive, 'derive');
    this.#values.delete(key);
  }

  command(record: CommandRecord): void {
    this.#put(this.commands, record.id, record, 'command');
  }

  settings(record: KeyedRecord): void {
    this.#put(this.settingsPanels, record.key, record, 'settings');
  }

  importer(record: KeyedRecord): void {
    this.#put(this.importers, record.key, record, 'importer');
  }

  dropTarget(record: IdentifiedRecord): void {
    this.#put(this.dropTargets, record.id, record, 'dropTarget');
  }

  fileTarget(record: IdentifiedRecord): void {
    this.#put(this.fileTargets, record.id, record, 'fileTarget');
  }

  footer(record: FooterRecord): void {
    this.#put(this.footers, record.key, record, 'footer');
  }

  section(type: string, section: SectionRecord): void {
    const list = this.sections.get(type) ?? [];
    const soft = `section:${type}/${section.key}`;
    const at = list.findIndex((known) => known.key === section.key);
    if (at >= 0 && !this.#soft.has(soft)) {
      throw new Error(
        `registry: section "${type}/${section.key}" registered twice (unit ${this.#unit})`,
      );
    }
    this.#soft.delete(soft);
    // A replacement takes the old one's place, so among equal orders it keeps its position.
    if (at >= 0) list[at] = section;
    else list.push(section);
    list.sort(byOrder);
    this.sections.set(type, list);
    if (this.#unit === BASE_UNIT) this.#soft.add(soft);
  }

  actions(type: string, provider: ActionProvider): void {
    const list = this.actionDefs.get(type) ?? [];
    list.push(provider);
    this.actionDefs.set(type, list);
  }

  actionsLazy(type: string, loader: ActionLoader): void {
    let loaded: ActionProvider | null = null;
    let loading: Promise<void> | null = null;
    const load = (): Promise<void> => {
      loading ??= loader().then(
        (provider) => {
          loaded = provider;
        },
        (error: unknown) => {
          // Let a later call try again; the actions stay empty meanwhile.
          loading = null;
          throw error;
        },
      );
      return loading;
    };
    this.actions(type, (record, context) => (loaded ? loaded(record, context) : []));
    const loaders = this.actionLoaders.get(type) ?? [];
    loaders.push(load);
    this.actionLoaders.set(type, loaders);
  }

  /** Runs every lazy action loader of the type; resolves when all have. */
  async loadActions(type: string): Promise<void> {
    await Promise.all((this.actionLoaders.get(type) ?? []).map((load) => load()));
  }

  actionsFor(record: StoredRecord, context: ObjectContext): ActionRecord[] {
    const actions: ActionRecord[] = [];
    for (const provider of this.actionDefs.get(typeKeyOf(record)) ?? []) {
      try {
        actions.push(...provider(record, context));
      } catch {
        // One broken provider must not take the other actions of the page with it.
      }
    }
    return actions;
  }

  sectionsFor(record: StoredRecord, context: ObjectContext): SectionRecord[] {
    return (this.sections.get(typeKeyOf(record)) ?? []).filter(
      (section) => !section.when || section.when(record, context),
    );
  }

  sidebar(entries: readonly SidebarEntry[]): void {
    for (const entry of entries) {
      if (this.nav.some((known) => known.key === entry.key)) {
        throw new Error(`registry: sidebar "${entry.key}" registered twice (unit ${this.#unit})`);
      }
      this.nav.push(entry);
    }
    this.nav.sort(byOrder);
  }

  /** The derived value for `key`, computed once per state object and minute; null without such a derive. */
  value(key: string, state: WorkspaceState, now: string): unknown {
    const derive = this.derives.get(key);
    if (!derive) return null;
    const minute = now.slice(0, 16);
    const memo = this.#values.get(key);
    if (memo && memo.state === state && memo.minute === minute) return memo.value;
    const value = derive(state, now);
    this.#values.set(key, { state, minute, value });
    return value;
  }

  /** Replaces a page outside the keyed-put rule: the one sanctioned override of the entry module. */
  replacePage(key: string, loader: PageLoader): void {
    this.pages.set(key, loader);
    this.#soft.delete(`page:${key}`);
  }

  /** Takes a section off a type outside the keyed-put rule. */
  removeSection(type: string, key: string): void {
    const list = this.sections.get(type);
    if (!list) return;
    this.sections.set(
      type,
      list.filter((section) => section.key !== key),
    );
    this.#soft.delete(`section:${type}/${key}`);
  }

  #put<T>(collection: Map<string, T>, key: string, value: T, kind: string): void {
    const soft = `${kind}:${key}`;
    if (collection.has(key) && !this.#soft.has(soft)) {
      throw new Error(`registry: ${kind} "${key}" registered twice (unit ${this.#unit})`);
    }
    this.#soft.delete(soft);
    collection.set(key, value);
    if (this.#unit === BASE_UNIT) this.#soft.add(soft);
  }
}

/** The type a record's sections and actions are registered under: an item with a body is a `note`. */
export function typeKeyOf(record: StoredRecord): string {
  return displayKind(record);
}

/** The one registry of the document. */
export const registry = new UiRegistry();
