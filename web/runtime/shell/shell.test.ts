// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Shell } from './shell.svelte';

afterEach(() => {
  document.body.innerHTML = '';
});

function shell(flush: () => Promise<void>) {
  const toast = vi.fn();
  const prefs: Record<string, unknown> = {};
  const value = new Shell({
    document,
    phone: () => false,
    width: () => 1200,
    getPref: (key) => prefs[key],
    setPref: (key, next) => {
      prefs[key] = next;
    },
    flush,
    toast,
  });
  return { shell: value, toast, prefs };
}

describe('switching the sidebar mode', () => {
  it('saves pending edits first and shows the sidebar in the mode', async () => {
    const order: string[] = [];
    const { shell: s } = shell(async () => void order.push('flush'));
    s.layout.setSidebar(false);
    await s.chooseSidebarMode('trash');
    expect([s.layout.mode, s.layout.sidebarVisible]).toEqual(['trash', true]);
    await s.chooseSidebarMode('recordings');
    expect([s.layout.mode, s.layout.sidebarVisible]).toEqual(['recordings', true]);
    await s.chooseSidebarMode('recordings');
    expect(s.layout.sidebarVisible).toBe(false);
    expect(order).toHaveLength(3);
  });

  it('changes nothing and shows the message when the flush fails', async () => {
    const { shell: s, toast } = shell(() => Promise.reject(new Error('Note could not be saved')));
    await s.chooseSidebarMode('archive');
    expect(s.layout.mode).toBe('recordings');
    expect(toast).toHaveBeenCalledWith('Note could not be saved', { tone: 'error' });
  });
});

describe('the settings screen', () => {
  it('is refused while opening or open, and not opened when the flush fails', async () => {
    let release: () => void = () => {};
    const { shell: s } = shell(() => new Promise<void>((done) => (release = done)));
    const first = s.openSettings();
    expect(await s.openSettings()).toBe(false);
    release();
    expect(await first).toBe(true);
    expect(await s.openSettings()).toBe(false);

    const failing = shell(() => Promise.reject(new Error('An edit is still saving. Try again.')));
    expect(await failing.shell.openSettings()).toBe(false);
    expect(failing.shell.layout.settingsOpen).toBe(false);
    expect(failing.toast).toHaveBeenCalledWith('An edit is still saving. Try again.', {
      tone: 'error',
    });
  });

  it('returns the focus to the main region when the remembered element is gone', async () => {
    document.body.innerHTML =
      '<button id="opener">open</button><main id="main" tabindex="-1"></main>';
    const opener = document.getElementById('opener') as HTMLButtonElement;
    opener.focus();
    const { shell: s } = shell(async () => {});
    await s.openSettings();
    opener.remove();
    s.closeSettings();
    await vi.waitFor(() => expect(document.activeElement?.id).toBe('main'));
  });
});

describe('the recordings sidebar width', () => {
  it('closes the sidebar instead of collapsing below the snap, keeping its width', () => {
    const { shell: s, prefs } = shell(async () => {});
    s.panes.begin('tree', 300);
    s.panes.drag('tree', 100);
    s.panes.end();
    expect(s.layout.sidebar).toBe(false);
    expect(prefs['vandu.sidebar']).toBe(false);
    expect(s.panes.want('tree')).toBe(280);
    s.dispose();
  });
});
