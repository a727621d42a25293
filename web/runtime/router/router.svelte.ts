import { getPref } from '../prefs/index';
import {
  INBOX_HASH,
  normaliseHash,
  parseLocation,
  withQuery,
  type Location,
  type QueryChanges,
} from './routes';

// The hash router. The browser does not say whether an entry has one before or after it, so the router numbers
// the entries it knows: every entry it creates carries its number in the state field `orbo`, `index` is the
// current entry's number and `top` the highest one forward can still reach. Numbers live in the entries, so they
// survive a reload within the same window history.

/** The field of a history entry's state that holds its number. */
export const HISTORY_MARK = 'orbo';

/** What the router needs of a window; a real `window` serves. */
export interface RouterWindow {
  readonly location: { hash: string };
  readonly history: {
    readonly state: unknown;
    pushState(data: unknown, unused: string, url?: string | null): void;
    replaceState(data: unknown, unused: string, url?: string | null): void;
    back(): void;
    forward(): void;
  };
  addEventListener(type: 'popstate' | 'hashchange', listener: () => void): void;
  removeEventListener(type: 'popstate' | 'hashchange', listener: () => void): void;
}

export interface GoOptions {
  /** Replace the current entry instead of adding one. */
  readonly replace?: boolean;
  /** Leave the page's scroll position alone (query changes of the same page). */
  readonly keepScroll?: boolean;
}

function markOf(state: unknown): number | null {
  if (typeof state !== 'object' || state === null) return null;
  const mark: unknown = Reflect.get(state, HISTORY_MARK);
  return typeof mark === 'number' && Number.isFinite(mark) ? mark : null;
}

function stamped(state: unknown, mark: number): Record<string, unknown> {
  const rest = typeof state === 'object' && state !== null ? { ...state } : {};
  return { ...rest, [HISTORY_MARK]: mark };
}

const readCalendarView = (): unknown => getPref('calendar.view');

export class Router {
  hash = $state(INBOX_HASH);
  canBack = $state(false);
  canForward = $state(false);
  /** Set by the workspace app; the calendar's default date. */
  today = $state('2026-01-01');
  /** Set by the workspace app from the window width. */
  phone = $state(false);
  /** Whether the last navigation asked to keep the scroll position. */
  keepScroll = $state(false);

  readonly #window: RouterWindow | null;
  readonly #calendarView: () => unknown;
  #index = 0;
  #top = 0;

  /** The location of the current hash. */
  readonly loc: Location = $derived(
    parseLocation(this.hash, {
      today: this.today,
      phone: this.phone,
      calendarView: this.#storedCalendarView(),
    }),
  );

  constructor(target: RouterWindow | null, calendarView: () => unknown = readCalendarView) {
    this.#window = target;
    this.#calendarView = calendarView;
    this.hash = this.#windowHash();
  }

  #storedCalendarView(): unknown {
    try {
      return this.#calendarView();
    } catch {
      // An unreadable preference is as good as none: the default view applies.
      return undefined;
    }
  }

  /** The current entry's number. */
  get index(): number {
    return this.#index;
  }

  go(target: string, options: GoOptions = {}): void {
    const hash = normaliseHash(target);
    if (hash === this.hash && !options.replace) return;
    if (options.replace) {
      this.#write('replace', hash);
    } else {
      this.#index += 1;
      this.#top = this.#index;
      this.#write('push', hash);
    }
    this.hash = hash;
    this.keepScroll = options.keepScroll === true;
    this.#recount();
  }

  back(): void {
    try {
      this.#window?.history.back();
    } catch {
      // Without a usable history there is nowhere to go.
    }
  }

  forward(): void {
    try {
      this.#window?.history.forward();
    } catch {
      // As for back.
    }
  }

  /** Merges changes into the current query (null or "" deletes a parameter) and goes there. */
  setQuery(changes: QueryChanges, options: { readonly replace?: boolean } = {}): void {
    this.go(withQuery(this.loc, changes), { replace: options.replace ?? false, keepScroll: true });
  }

  /** Takes over the current entry and follows the window's history; returns the function that stops. */
  start(): () => void {
    const target = this.#window;
    if (!target) return () => undefined;
    const mark = markOf(target.history.state);
    if (mark !== null) {
      this.#index = mark;
      this.#top = Math.max(this.#top, mark);
    } else {
      this.#index = 0;
      this.#replaceState(stamped(target.history.state, 0), target.location.hash || INBOX_HASH);
    }
    this.hash = this.#windowHash();
    this.#recount();

    const onPop = (): void => {
      const state = target.history.state;
      const popped = markOf(state);
      const hash = this.#windowHash();
      if (popped !== null) {
        this.#index = popped;
        // An entry numbered above `top` is reachable, so `top` was too low (it does not survive a reload).
        this.#top = Math.max(this.#top, popped);
      } else if (hash !== this.hash) {
        this.#countNewEntry(state);
      }
      this.hash = hash;
      this.#recount();
    };
    const onHashChange = (): void => {
      const hash = this.#windowHash();
      if (hash === this.hash) return;
      this.#countNewEntry(target.history.state);
      this.hash = hash;
      this.#recount();
    };
    target.addEventListener('popstate', onPop);
    target.addEventListener('hashchange', onHashChange);
    return () => {
      target.removeEventListener('popstate', onPop);
      target.removeEventListener('hashchange', onHashChange);
    };
  }

  /** A hash typed or set outside the router is a new entry after the current one. */
  #countNewEntry(state: unknown): void {
    this.#index += 1;
    this.#top = this.#index;
    this.#replaceState(stamped(state, this.#index));
  }

  #write(mode: 'push' | 'replace', hash: string): void {
    const target = this.#window;
    if (!target) return;
    const state = { [HISTORY_MARK]: this.#index };
    try {
      if (mode === 'push') target.history.pushState(state, '', hash);
      else target.history.replaceState(state, '', hash);
    } catch {
      try {
        target.location.hash = hash;
      } catch {
        // Nothing more to try; the router's own state still moves on.
      }
    }
  }

  #replaceState(state: Record<string, unknown>, url?: string): void {
    try {
      if (url === undefined) this.#window?.history.replaceState(state, '');
      else this.#window?.history.replaceState(state, '', url);
    } catch {
      // An unstamped entry is only counted again when it is popped.
    }
  }

  #windowHash(): string {
    const hash = this.#window?.location.hash ?? '';
    return hash === '' || hash === '#' ? INBOX_HASH : hash;
  }

  #recount(): void {
    this.canBack = this.#index > 0;
    this.canForward = this.#index < this.#top;
  }
}

/** The router of the document. */
export const router = new Router(typeof window === 'undefined' ? null : window);
