import { describe, expect, it, vi } from 'vitest';
import { WorkspaceLink, type MountedWorkspace } from './mounted-workspace';

function workspace(): MountedWorkspace & { log: string[] } {
  const log: string[] = [];
  return {
    log,
    flush: vi.fn(async () => void log.push('flush')),
    showSettings: vi.fn(async () => {
      log.push('settings');
      return true;
    }),
    closeSettings: vi.fn(() => void log.push('close')),
  };
}

describe('the line from the vault root to the mounted workspace', () => {
  it('has nothing to save and no settings screen while no workspace is mounted', async () => {
    const link = new WorkspaceLink();
    await expect(link.flush()).resolves.toBeUndefined();
    await expect(link.showSettings()).resolves.toBe(false);
    expect(() => link.closeSettings()).not.toThrow();
  });

  it('reaches the mounted workspace until it unmounts', async () => {
    const link = new WorkspaceLink();
    const mounted = workspace();
    const detach = link.attach(mounted);
    await link.flush();
    await expect(link.showSettings()).resolves.toBe(true);
    link.closeSettings();
    detach();
    await link.flush();
    expect(mounted.log).toEqual(['flush', 'settings', 'close']);
  });

  it('keeps the newer workspace when the one before unmounts late', async () => {
    const link = new WorkspaceLink();
    const before = workspace();
    const after = workspace();
    const detachBefore = link.attach(before);
    link.attach(after);
    detachBefore();
    await link.flush();
    expect(before.log).toEqual([]);
    expect(after.log).toEqual(['flush']);
  });
});
