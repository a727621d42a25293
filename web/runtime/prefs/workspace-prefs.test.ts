import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PrefMap } from '../../records/index';
import { getPref, setPref } from './store.svelte';
import { connectWorkspacePrefs, type PrefsBackend } from './workspace-prefs';

const backendWith = (savePrefs: PrefsBackend['savePrefs']): PrefsBackend => ({ savePrefs });

let connection: { disconnect(): void } | undefined;
afterEach(() => connection?.disconnect());

describe('connectWorkspacePrefs', () => {
  it.each([
    [{}, 'light'],
    [undefined, 'light'],
    [{ theme: 'dark' }, 'dark'],
  ])('a vault holding %j opens with theme %s', (vaultPrefs, theme) => {
    connection = connectWorkspacePrefs(
      vaultPrefs,
      backendWith(async () => {}),
    );
    expect(getPref('theme')).toBe(theme);
  });

  it('saves the whole map through the backend and says so', async () => {
    const save = vi.fn<(prefs: PrefMap) => Promise<void>>(async () => {});
    const saved = vi.fn();
    connection = connectWorkspacePrefs(
      { 'vandu.rail': { top: [], bottom: [] } },
      backendWith(save),
      { saved },
    );

    await setPref('vandu.sidebar', false);
    expect(save).toHaveBeenCalledTimes(1);
    expect(save.mock.calls[0]?.[0]).toMatchObject({
      theme: 'light',
      'vandu.rail': { top: [], bottom: [] },
      'vandu.sidebar': false,
    });
    expect(saved).toHaveBeenCalledTimes(1);
  });

  it('reports a failed save, keeps the value and clears the error after the next success', async () => {
    const failed = vi.fn();
    let fail = true;
    const prefs = connectWorkspacePrefs(
      {},
      backendWith(async () => {
        if (fail)
          throw new Error('The vault changed in another window. Lock and unlock to continue.');
      }),
      { failed },
    );
    connection = prefs;

    await setPref('vandu.focus', true);
    expect(failed).toHaveBeenCalledWith(
      'The vault changed in another window. Lock and unlock to continue.',
    );
    expect(prefs.lastError).toBe(
      'The vault changed in another window. Lock and unlock to continue.',
    );
    expect(getPref('vandu.focus')).toBe(true);

    fail = false;
    await setPref('vandu.focus', false);
    expect(prefs.lastError).toBeNull();
  });

  it('leaves no preferences and no writer behind when disconnected', async () => {
    const save = vi.fn(async () => {});
    connectWorkspacePrefs({ theme: 'dark', 'vandu.focus': true }, backendWith(save)).disconnect();

    expect(getPref('vandu.focus')).toBeUndefined();
    expect(getPref('theme')).toBe('dark');
    await setPref('vandu.focus', true);
    expect(save).not.toHaveBeenCalled();
  });
});
