// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CLOSE_REQUEST_EVENT, CloseRequests, closeWindow } from './close-request';

const stops: (() => void)[] = [];
afterEach(() => {
  while (stops.length) stops.pop()?.();
  Reflect.deleteProperty(window, '__VANDU_HOST__');
});

function fakeHost(): ReturnType<typeof vi.fn> {
  const invoke = vi.fn(async () => ({}));
  Reflect.set(window, '__VANDU_HOST__', { invoke });
  return invoke;
}

describe('the window’s close request', () => {
  it('goes to the vault root once it has taken it over, and is not closed directly', () => {
    const invoke = fakeHost();
    const root = vi.fn();
    const requests = new CloseRequests();
    stops.push(requests.listen(window), requests.takeOver(root));
    window.dispatchEvent(new Event(CLOSE_REQUEST_EVENT));
    expect(root).toHaveBeenCalledOnce();
    expect(invoke).not.toHaveBeenCalled();
  });

  it('closes the window at once before the root has taken it over', () => {
    const invoke = fakeHost();
    const requests = new CloseRequests();
    stops.push(requests.listen(window));
    const giveBack = requests.takeOver(vi.fn());
    giveBack();
    window.dispatchEvent(new Event(CLOSE_REQUEST_EVENT));
    expect(invoke).toHaveBeenCalledWith('vandu_window', { action: 'close' });
  });

  it('cannot close without a desktop host', async () => {
    await expect(closeWindow(window)).rejects.toThrow();
  });
});
