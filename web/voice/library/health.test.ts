import { describe, expect, it } from 'vitest';
import { buildState } from '../../records/index';
import { capacityLine, estimateLine, gapAlert, mib, troubleLine, unknownCapacity } from './health';
import { libraryRecordings } from './library-recordings';
import { recording } from './testing/recordings';

describe('the health panel texts', () => {
  it.each([
    [0, '0.0'],
    [1_048_576, '1.0'],
    [5_242_879, '5.0'],
    [134_217_728, '128.0'],
    [1_153_434, '1.1'],
  ])('%i bytes are %s MiB', (bytes, text) => {
    expect(mib(bytes)).toBe(text);
  });

  it('tells a measurement and an estimate', () => {
    expect(
      capacityLine({ used: 3_145_728, remaining: 131_072_000, limit: 134_217_728, chunks: 7 }),
    ).toBe('3.0 MiB audio saved · 125.0 MiB left of 128.0 MiB. 7 saved chunks.');
    expect(estimateLine(2_097_152, 1_073_741_824)).toBe(
      'Browser-origin estimate: 2.0 MiB used of 1024.0 MiB. This is an estimate, not reserved disk space.',
    );
    expect(unknownCapacity('Audio storage is unavailable. Unlock and retry.')).toBe(
      'Audio storage is unavailable. Unlock and retry. Capacity is unknown, not zero.',
    );
  });

  it.each([
    [0, null],
    [
      1400,
      'Microphone interruption detected: 1 seconds. Review the saved recording before relying on its continuity.',
    ],
    [
      2500,
      'Microphone interruption detected: 3 seconds. Review the saved recording before relying on its continuity.',
    ],
  ])('a gap of %i ms', (gap, text) => {
    expect(gapAlert(gap)).toBe(text);
  });

  it('counts interrupted and failed recordings that are not archived', () => {
    const all = libraryRecordings(
      buildState(
        [
          recording('a', 'A', { status: 'interrupted' }),
          recording('b', 'B', { status: 'failed' }),
          recording('c', 'C', { status: 'failed', archived: '2026-12-01T10:00:00' }),
          recording('d', 'D', { status: 'local' }),
        ],
        [],
        1,
      ),
    );
    expect(troubleLine(all)).toBe(
      '2 recordings have interrupted/failed status. Their saved chunks may be recoverable; review each before deleting it.',
    );
    expect(troubleLine(all.slice(3))).toBeNull();
  });
});
