import { SvelteMap } from 'svelte/reactivity';
import { vi } from 'vitest';
import type { WorkspaceState } from '../../records/index';
import type { PagePorts } from '../page/page-ports';
import { fakePorts } from './ports';

// Ports for tests of the todos page: the row ports' spies, preferences in a map, and spies for pickers, the
// confirm dialog, the address query, flushers and toasts; online unless told.

export function fakePagePorts(
  state: WorkspaceState,
  prefs: Record<string, unknown> = {},
  online = true,
) {
  const { ports: rowPorts, release } = fakePorts(state);
  // Reactive, as the document's preferences are, so a page sees what it stored.
  const stored = new SvelteMap<string, unknown>(Object.entries(prefs));
  const ports = {
    ...rowPorts,
    pref: {
      get: (key: string) => stored.get(key),
      set: vi.fn((key: string, value: unknown) => void stored.set(key, value)),
    },
    openPicker: vi.fn<PagePorts['openPicker']>(),
    confirm: vi.fn<PagePorts['confirm']>(() => Promise.resolve({ ok: true, value: '' })),
    setQuery: vi.fn<PagePorts['setQuery']>(),
    onFlush: vi.fn<PagePorts['onFlush']>(() => () => undefined),
    toast: vi.fn<PagePorts['toast']>(),
    publishActions: vi.fn<PagePorts['publishActions']>(() => () => undefined),
    openWhen: vi.fn<PagePorts['openWhen']>(),
    online: () => online,
  } satisfies PagePorts;
  return { ports, release, stored };
}
