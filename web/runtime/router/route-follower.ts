import { HOME_HASH, INBOX_HASH, type Location } from './routes';
import type { GoOptions } from './router.svelte';

// What the workspace does with the route it is shown: redirects are followed in place, the settings route opens
// the settings screen over the page the user came from, and pages and records are remembered as that page.

export interface Navigator {
  readonly hash: string;
  go(target: string, options?: GoOptions): void;
}

const HOME_ALIASES: ReadonlySet<string> = new Set(['', '#', '#/', INBOX_HASH]);

/** Replaces an empty hash, "#/" or "#/inbox" by the home hash; run before anything renders. */
export function redirectHomeAtStart(navigator: Navigator): void {
  if (HOME_ALIASES.has(navigator.hash)) navigator.go(HOME_HASH, { replace: true });
}

export class RouteFollower {
  #lastPage: string;

  constructor(
    private readonly navigator: Navigator,
    private readonly openSettings: (location: Location) => void,
    start: Location,
  ) {
    this.#lastPage = start.route.kind === 'settings' ? HOME_HASH : start.hash;
  }

  /** The last page or record hash shown; where settings returns to. */
  get lastPage(): string {
    return this.#lastPage;
  }

  follow(location: Location): void {
    const { route } = location;
    switch (route.kind) {
      case 'redirect':
        this.navigator.go(route.to, { replace: true });
        return;
      case 'settings':
        this.navigator.go(this.#lastPage, { replace: true });
        this.openSettings(location);
        return;
      case 'page':
        if (route.page === 'inbox') {
          this.navigator.go(HOME_HASH, { replace: true });
          return;
        }
        this.#lastPage = location.hash;
        return;
      case 'object':
        this.#lastPage = location.hash;
        return;
      default:
        return;
    }
  }
}
