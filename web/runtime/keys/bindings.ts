import {
  comboOfPress,
  documentIsApple,
  hasCommandModifier,
  isEscapeOrFunctionKey,
  keyCapsFor,
  normaliseCombo,
} from './combo';
import { focusedElement, isTyping } from './typing';

// The key-binding service that pages and components use: global bindings and bindings scoped to an element,
// "g" sequences, and the few bindings that still act while the lock covers the screen. Newer bindings win over
// older ones, and a scoped set wins over the global bindings while the focus is inside its element.

/** Returns false to decline (the press then keeps its default action). */
export type KeyHandler = (event: KeyboardEvent) => unknown;

export interface BindingOptions {
  /** Reaches the binding even while the focus is in a text field. */
  readonly allowInInput?: boolean;
  /** "only": acts only while the lock covers the screen; another truthy value: acts then too. */
  readonly covered?: boolean | 'only';
}

interface Binding {
  readonly combo: string;
  readonly fn: KeyHandler;
  readonly allowInInput: boolean;
  readonly covered: boolean | 'only';
}

interface ScopedSet {
  readonly element: Element;
  readonly bindings: readonly Binding[];
}

export type KeyMap = Readonly<Record<string, KeyHandler>>;

export interface KeyEnvironment {
  readonly document: () => Document;
  /** Milliseconds, for the "g" sequences. */
  readonly now: () => number;
  readonly apple: () => boolean;
}

/** How long a pressed "g" waits for the rest of its sequence. */
export const SEQUENCE_MS = 1200;
const SEQUENCE_START = 'g';

export class KeyBindings {
  #global: Binding[] = [];
  #scoped: ScopedSet[] = [];
  #pendingSince: number | null = null;
  #covered: () => boolean = () => false;
  readonly #env: KeyEnvironment;

  constructor(env: KeyEnvironment) {
    this.#env = env;
  }

  /**
   * Tells the service whether the lock covers the screen (the vault root knows). The entry module sets it as the
   * root starts; until then nothing covers the screen, which is true before any vault is open.
   */
  setCover(covered: () => boolean): void {
    this.#covered = covered;
  }

  bindKey(combo: string, fn: KeyHandler, options: BindingOptions = {}): () => void {
    const binding: Binding = {
      combo: normaliseCombo(combo),
      fn,
      allowInInput: options.allowInInput === true,
      covered: options.covered ?? false,
    };
    this.#global.push(binding);
    return () => {
      this.#global = this.#global.filter((entry) => entry !== binding);
    };
  }

  bindKeysIn(element: Element, keys: KeyMap, allowInInput: readonly string[] = []): () => void {
    const allowed = new Set(allowInInput.map(normaliseCombo));
    const set: ScopedSet = {
      element,
      bindings: Object.entries(keys).map(([written, fn]) => {
        const combo = normaliseCombo(written);
        return { combo, fn, allowInInput: allowed.has(combo), covered: false };
      }),
    };
    this.#scoped.push(set);
    return () => {
      this.#scoped = this.#scoped.filter((entry) => entry !== set);
    };
  }

  /** The dispatch of one key press. */
  handle(event: KeyboardEvent): void {
    if (event.defaultPrevented || event.isComposing || event.key === 'Dead') return;
    const doc = this.#env.document();
    const combo = comboOfPress(event, this.#env.apple());
    const typing = isTyping(focusedElement(doc));
    const covered = this.#covered();
    const now = this.#env.now();
    const pending = this.#pendingSince;
    this.#pendingSince = null;

    if (!covered && !typing && pending !== null && now - pending < SEQUENCE_MS) {
      if (this.#run(`${SEQUENCE_START} ${combo}`, event, doc, typing, covered)) return;
    }
    if (this.#run(combo, event, doc, typing, covered)) return;
    if (!covered && !typing && combo === SEQUENCE_START) {
      this.#pendingSince = now;
      event.preventDefault();
    }
  }

  /** Installs the document listener; returns the function that removes it. */
  start(): () => void {
    const doc = this.#env.document();
    const onKey = (event: KeyboardEvent): void => this.handle(event);
    doc.addEventListener('keydown', onKey);
    return () => {
      doc.removeEventListener('keydown', onKey);
      this.#pendingSince = null;
    };
  }

  /** Tries the combination; true when a binding matched (whether or not it declined). */
  #run(
    combo: string,
    event: KeyboardEvent,
    doc: Document,
    typing: boolean,
    covered: boolean,
  ): boolean {
    const textSafe = hasCommandModifier(combo) || isEscapeOrFunctionKey(combo);
    const reaches = (binding: Binding): boolean => {
      if (binding.combo !== combo) return false;
      if (covered ? !binding.covered || combo.includes(' ') : binding.covered === 'only')
        return false;
      return !typing || textSafe || binding.allowInInput;
    };
    const focus = doc.activeElement ?? doc.body;
    const scoped = this.#scoped
      .filter((set) => set.element.isConnected && focus !== null && set.element.contains(focus))
      .reverse()
      .flatMap((set) => set.bindings);
    const match = [...scoped, ...[...this.#global].reverse()].find(reaches);
    if (!match) return false;
    if (match.fn(event) !== false) {
      event.preventDefault();
      event.stopPropagation();
    }
    return true;
  }
}

/** The document's binding service. */
export const keyBindings = new KeyBindings({
  document: () => document,
  now: () => Date.now(),
  apple: documentIsApple,
});

export const bindKey = (combo: string, fn: KeyHandler, options?: BindingOptions): (() => void) =>
  keyBindings.bindKey(combo, fn, options);

export const bindKeysIn = (
  element: Element,
  keys: KeyMap,
  allowInInput?: readonly string[],
): (() => void) => keyBindings.bindKeysIn(element, keys, allowInInput);

/** Tells the binding service when the lock covers the screen (the vault root knows). */
export const coverKeys = (covered: () => boolean): void => keyBindings.setCover(covered);

/** Installs the document listener of the binding service; returns the remover. */
export const startKeys = (): (() => void) => keyBindings.start();

/** The combination text of a key event on this platform. */
export const comboOf = (event: KeyboardEvent): string => comboOfPress(event, documentIsApple());

/** The caps of a combination on this platform. */
export const keyCaps = (combo: string): string[] => keyCapsFor(combo, documentIsApple());

export interface ScopedKeys {
  readonly keys: KeyMap;
  readonly allowInInput?: readonly string[];
}

/** `bindKeysIn` as an element action: re-bound on update, removed on destroy. */
export function scopedKeys(
  element: Element,
  params: ScopedKeys,
): { update(next: ScopedKeys): void; destroy(): void } {
  let remove = bindKeysIn(element, params.keys, params.allowInInput);
  return {
    update(next) {
      remove();
      remove = bindKeysIn(element, next.keys, next.allowInInput);
    },
    destroy() {
      remove();
    },
  };
}
