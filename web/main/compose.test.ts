// @vitest-environment jsdom
import { IDBFactory } from 'fake-indexeddb';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { noteDrafts } from '../notes/index';
import { dispatch, type ReloadPorts } from '../records/index';
import { connectOverlays } from '../runtime/index';
import { setPipelineLoader } from '../records/testing/pipeline-loader';
import { CLOSE_REQUEST_EVENT, CloseRequests } from './close-request';
import { composeDocument } from './compose';

const stops: (() => void)[] = [];

afterEach(() => {
  while (stops.length) stops.pop()?.();
  Reflect.deleteProperty(window, '__VANDU_HOST__');
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  setPipelineLoader(null);
});

/** Reload ports whose checks run when the test says, against a document that always answers. */
function steppedReloadPorts(): ReloadPorts & { reloads: number; check(): Promise<void> } {
  let check: (() => void) | null = null;
  let remembered = false;
  const ports = {
    reloads: 0,
    probe: async () => true,
    reload: () => {
      ports.reloads += 1;
    },
    reloadedBefore: () => remembered,
    rememberReload: () => {
      remembered = true;
    },
    setInterval: (callback: () => void) => {
      check = callback;
      return 1;
    },
    clearInterval: () => {
      check = null;
    },
    check: async () => {
      check?.();
      // The check awaits its probe before it decides.
      await new Promise((settle) => setTimeout(settle, 0));
    },
  };
  return ports;
}

describe('the composition root', () => {
  it('hands the close request to the vault root only while started, which saves the workspace first', async () => {
    vi.stubGlobal('indexedDB', new IDBFactory());
    const log: string[] = [];
    Reflect.set(window, '__VANDU_HOST__', {
      invoke: vi.fn(async () => void log.push('close window')),
    });
    const closeRequests = new CloseRequests();
    stops.push(closeRequests.listen(window));
    const services = composeDocument({ window, document, closeRequests });
    stops.push(
      services.link.attach({
        flush: async () => void log.push('flush workspace'),
        showSettings: async () => false,
        closeSettings: () => undefined,
      }),
    );

    window.dispatchEvent(new Event(CLOSE_REQUEST_EVENT));
    await vi.waitFor(() => expect(log).toEqual(['close window']));
    expect(services.root.closing).toBe(false);

    const stop = services.start();
    window.dispatchEvent(new Event(CLOSE_REQUEST_EVENT));
    await vi.waitFor(() =>
      expect(log).toEqual(['close window', 'flush workspace', 'close window']),
    );
    expect(services.root.closing).toBe(true);

    stop();
    window.dispatchEvent(new Event(CLOSE_REQUEST_EVENT));
    await vi.waitFor(() => expect(log).toHaveLength(4));
    expect(log[3]).toBe('close window');
  });

  it('reloads into the new document after code failed to load, once nothing objects', async () => {
    vi.stubGlobal('indexedDB', new IDBFactory());
    const reloadPorts = steppedReloadPorts();
    const services = composeDocument({
      window,
      document,
      closeRequests: new CloseRequests(),
      reloadPorts,
    });
    stops.push(services.start());
    const field = document.body.appendChild(document.createElement('input'));
    stops.push(() => field.remove());

    setPipelineLoader(() => Promise.reject(new TypeError('Failed to fetch the pipeline')));
    expect(
      await dispatch(
        'page.create',
        { type: 'note', title: 'A' },
        { quiet: true, onError: () => {} },
      ),
    ).toBeNull();

    // Each objection alone keeps the page as it is.
    const unsaved = vi.spyOn(noteDrafts, 'reloadSafe').mockReturnValue(false);
    await reloadPorts.check();
    expect(reloadPorts.reloads).toBe(0);
    unsaved.mockReturnValue(true);
    const closeSheet = connectOverlays({ sheetOpen: () => true });
    await reloadPorts.check();
    expect(reloadPorts.reloads).toBe(0);
    closeSheet();
    field.focus();
    await reloadPorts.check();
    expect(reloadPorts.reloads).toBe(0);

    field.blur();
    await reloadPorts.check();
    expect(reloadPorts.reloads).toBe(1);
    // Only once: the page remembers that it reloaded for this.
    await reloadPorts.check();
    expect(reloadPorts.reloads).toBe(1);
  });
});
