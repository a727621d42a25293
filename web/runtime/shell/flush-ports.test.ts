import { describe, expect, it } from 'vitest';
import { FlushPorts } from './flush-ports';
import type { RecordingControl } from './workspace-flush';

const control = (recording: () => boolean): RecordingControl => ({
  cancelPendingStart: () => undefined,
  active: recording,
  stopAndSave: async () => undefined,
  recording,
});

describe('the ports of the workspace flush', () => {
  it('counts as recording only while a connected recording runtime says so', () => {
    const ports = new FlushPorts();
    expect(ports.isRecording()).toBe(false);
    let running = true;
    const disconnect = ports.connectRecording(control(() => running));
    expect(ports.isRecording()).toBe(true);
    running = false;
    expect(ports.isRecording()).toBe(false);
    running = true;
    disconnect();
    expect(ports.recordingControl()).toBeNull();
    expect(ports.isRecording()).toBe(false);
  });

  it('leaves a newer recording runtime connected when an older one disconnects', () => {
    const ports = new FlushPorts();
    const older = ports.connectRecording(control(() => false));
    const newer = control(() => true);
    ports.connectRecording(newer);
    older();
    expect(ports.recordingControl()).toBe(newer);
  });

  it('lists note draft savers in registration order until each unregisters', async () => {
    const ports = new FlushPorts();
    const saved: string[] = [];
    const first = ports.onNoteDraftFlush(() => void saved.push('first'));
    ports.onNoteDraftFlush(() => void saved.push('second'));
    first();
    first();
    for (const flush of ports.noteDraftFlushers()) await flush();
    expect(saved).toEqual(['second']);
  });
});
