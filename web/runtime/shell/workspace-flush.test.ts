import { describe, expect, it } from 'vitest';
import {
  ACTION_ROUNDS,
  EDIT_NOT_SAVED,
  EDIT_STILL_SAVING,
  NOTE_NOT_SAVED,
  runWorkspaceFlush,
  type ActionEnd,
  type FlushSteps,
  type RecordingControl,
} from './workspace-flush';

function steps(overrides: Partial<FlushSteps> = {}, log: string[] = []): FlushSteps {
  return {
    blur: () => void log.push('blur'),
    recording: () => null,
    flushEdits: async () => void log.push('edits'),
    noteDrafts: () => [],
    liveActions: () => 0,
    settleActions: async () => [],
    storePanes: async () => void log.push('panes'),
    idle: async () => void log.push('idle'),
    prefsError: () => null,
    ...overrides,
  };
}

function recording(log: string[], active: boolean): RecordingControl {
  return {
    cancelPendingStart: () => void log.push('cancel start'),
    active: () => active,
    stopAndSave: async () => void log.push('stop and save'),
    recording: () => active,
  };
}

describe('the workspace flush', () => {
  it('runs its steps in order', async () => {
    const log: string[] = [];
    await runWorkspaceFlush(
      steps(
        {
          recording: () => recording(log, true),
          noteDrafts: () => [() => void log.push('draft 1'), () => void log.push('draft 2')],
        },
        log,
      ),
    );
    expect(log).toEqual([
      'blur',
      'cancel start',
      'stop and save',
      'edits',
      'draft 1',
      'draft 2',
      'panes',
      'idle',
    ]);
  });

  it('leaves an idle recording alone but still cancels a pending start', async () => {
    const log: string[] = [];
    await runWorkspaceFlush(steps({ recording: () => recording(log, false) }, log));
    expect(log).toContain('cancel start');
    expect(log).not.toContain('stop and save');
  });

  it.each<[string, Partial<FlushSteps>, string]>([
    [
      'a draft that fails with its message',
      { noteDrafts: () => [() => Promise.reject(new Error('Title is too long'))] },
      'Title is too long',
    ],
    [
      'a draft that fails without a message',
      { noteDrafts: () => [() => Promise.reject(new Error(''))] },
      NOTE_NOT_SAVED,
    ],
    ['a draft that could not be saved', { noteDrafts: () => [() => false] }, NOTE_NOT_SAVED],
    ['the last preference save failed', { prefsError: () => 'Vault is locked' }, 'Vault is locked'],
    [
      'a pending edit failed',
      { flushEdits: () => Promise.reject(new Error('Could not save')) },
      'Could not save',
    ],
  ])('fails when %s', async (_name, overrides, message) => {
    await expect(runWorkspaceFlush(steps(overrides))).rejects.toThrow(message);
  });

  it('waits for live user actions and fails when one ended refused or failed', async () => {
    let live = 2;
    const ends: ActionEnd[][] = [['done'], ['refused']];
    await expect(
      runWorkspaceFlush(
        steps({
          liveActions: () => live,
          settleActions: async () => {
            live -= 1;
            return ends.shift() ?? [];
          },
        }),
      ),
    ).rejects.toThrow(EDIT_NOT_SAVED);
  });

  it('gives up after ten rounds of actions that keep running', async () => {
    let rounds = 0;
    await expect(
      runWorkspaceFlush(
        steps({
          liveActions: () => 1,
          settleActions: async () => {
            rounds += 1;
          },
        }),
      ),
    ).rejects.toThrow(EDIT_STILL_SAVING);
    expect(rounds).toBe(ACTION_ROUNDS);
  });

  it('stops at the first failure: no panes stored, no waiting for the queue', async () => {
    const log: string[] = [];
    await expect(
      runWorkspaceFlush(steps({ flushEdits: () => Promise.reject(new Error('x')) }, log)),
    ).rejects.toThrow('x');
    expect(log).toEqual(['blur']);
  });
});
