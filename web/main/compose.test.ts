// @vitest-environment jsdom
import { IDBFactory } from 'fake-indexeddb';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CLOSE_REQUEST_EVENT, CloseRequests } from './close-request';
import { composeDocument } from './compose';

const stops: (() => void)[] = [];

afterEach(() => {
  while (stops.length) stops.pop()?.();
  Reflect.deleteProperty(window, '__VANDU_HOST__');
  vi.unstubAllGlobals();
});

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
});
