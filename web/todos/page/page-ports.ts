import {
  confirm,
  getPref,
  openPicker,
  pageActions,
  router,
  setPref,
  workspace,
  toast,
  type ConfirmRequest,
  type ConfirmResult,
  type PageAction,
  type PickerRequest,
  type QueryChanges,
} from '../../runtime/index';
import { onFlush, type Flusher } from '../../records/index';
import { documentTodoPorts, type TodoPorts } from '../views/ports';
import { openWhenPicker } from '../when/when-host';
import type { WhenMode } from '../when/when-value';

// What the todos page does to the world beyond its rows: preferences for its layouts, groupings and collapsed
// groups, pickers, the confirm dialog, and the address's query that carries filter, grouping and sort.

export interface PagePorts extends TodoPorts {
  readonly pref: {
    readonly get: (key: string) => unknown;
    readonly set: (key: string, value: unknown) => void;
  };
  readonly openPicker: (request: PickerRequest) => void;
  readonly confirm: (request: ConfirmRequest) => Promise<ConfirmResult>;
  /** Merges changes into the address's query, replacing the history entry and keeping the scroll. */
  readonly setQuery: (changes: QueryChanges) => void;
  /** Registers how to save pending edits before anything reads or removes stored data; returns the remover. */
  readonly onFlush: (flusher: Flusher) => () => void;
  /** A short message; `error` for a refusal. */
  readonly toast: (text: string, error?: boolean) => void;
  /** Shows the page's actions in the page bar; returns the function that takes them away. */
  readonly publishActions: (actions: readonly PageAction[]) => () => void;
  /** The When picker of a todo, at the element that asked for it; `reminder` for a reminder of its own. */
  readonly openWhen: (id: string, anchor: HTMLElement, mode?: WhenMode) => void;
  /** Whether operations that need the connection can run now; read reactively. */
  readonly online: () => boolean;
}

const OWNER = 'todos-page';

export function documentPagePorts(): PagePorts {
  const rowPorts = documentTodoPorts();
  return {
    ...rowPorts,
    openWhen: (id, anchor, mode) => void openWhenPicker({ id, ports: rowPorts, anchor, mode }),
    online: () => workspace.status.online,
    pref: {
      get: (key) => getPref(key),
      // A preference that cannot be stored stays in effect for this session; there is nothing more to do.
      set: (key, value) => void setPref(key, value).catch(() => undefined),
    },
    openPicker: (request) => openPicker(request),
    confirm: (request) => confirm(request),
    setQuery: (changes) => router.setQuery(changes, { replace: true }),
    onFlush: (flusher) => onFlush(flusher),
    toast: (text, error) => void toast(text, error ? { tone: 'error' } : {}),
    publishActions: (actions) => {
      pageActions.publish(OWNER, actions);
      return () => pageActions.clear(OWNER);
    },
  };
}
