// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import { pressDragZone, WINDOW_CONTROL_FAILED } from './drag-zone';

function zone(): { strip: HTMLElement; button: HTMLElement; tabs: HTMLElement } {
  document.body.innerHTML =
    '<div id="strip"><button id="button">b</button><div role="tablist"><span id="tab">t</span></div></div>';
  const byId = (id: string): HTMLElement => document.getElementById(id) as HTMLElement;
  return { strip: byId('strip'), button: byId('button'), tabs: byId('tab') };
}

function press(target: HTMLElement, init: MouseEventInit): MouseEvent {
  const event = new MouseEvent('mousedown', { bubbles: true, cancelable: true, ...init });
  Object.defineProperty(event, 'target', { value: target });
  return event;
}

describe('workspace drag zones', () => {
  it.each([
    ['a press drags', { button: 0, detail: 1 }, 'drag'],
    ['a double press toggles maximised', { button: 0, detail: 2 }, 'toggle-maximize'],
  ])('%s', (_name, init, action) => {
    const invoke = vi.fn(async () => ({ maximized: false }));
    const { strip } = zone();
    const event = press(strip, init);
    expect(pressDragZone(event, { failed: () => {}, bridge: () => ({ invoke }) })).toBe(true);
    expect(event.defaultPrevented).toBe(true);
    expect(invoke).toHaveBeenCalledWith('vandu_window', { action });
  });

  it('ignores other buttons, presses on controls and tab lists, and plain browsers', () => {
    const invoke = vi.fn(async () => ({}));
    const bridge = () => ({ invoke });
    const { strip, button, tabs } = zone();
    expect(pressDragZone(press(strip, { button: 2 }), { failed: () => {}, bridge })).toBe(false);
    expect(pressDragZone(press(button, { button: 0 }), { failed: () => {}, bridge })).toBe(false);
    expect(pressDragZone(press(tabs, { button: 0 }), { failed: () => {}, bridge })).toBe(false);
    expect(
      pressDragZone(press(strip, { button: 0 }), { failed: () => {}, bridge: () => null }),
    ).toBe(false);
    expect(invoke).not.toHaveBeenCalled();
  });

  it('tells the user when the window command fails', async () => {
    const failed = vi.fn();
    const { strip } = zone();
    pressDragZone(press(strip, { button: 0 }), {
      failed,
      bridge: () => ({ invoke: () => Promise.reject(new Error('no window')) }),
    });
    await vi.waitFor(() => expect(failed).toHaveBeenCalledWith(WINDOW_CONTROL_FAILED));
  });
});
