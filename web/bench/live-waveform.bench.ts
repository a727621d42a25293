import { bench, describe } from 'vitest';
import { LiveWaveform, WAVEFORM_LIMIT } from '../voice/controls/live-waveform';

// The live waveform's cost per frame (one level sample every 50 ms and the bars drawn from the values), at its
// fullest: 2,047 values, where the next sample halves them.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/live-waveform.bench.ts

function full(): LiveWaveform {
  const waveform = new LiveWaveform();
  for (let i = 0; waveform.values.length < WAVEFORM_LIMIT - 1; i++) waveform.sample((i % 17) / 20);
  return waveform;
}

/** What the bar component computes from the values for every frame it draws. */
function bars(values: readonly number[]): number {
  let sum = 0;
  for (let at = 0; at < values.length; at++) {
    const height = Math.max(2, (values[at] ?? 0) * 88);
    sum += at * 4 + 1 + (112 - height) / 2 + height;
  }
  return sum;
}

describe('live waveform, per frame', () => {
  const waveform = full();
  let level = 0;
  bench('one sample, a copy and the bars of about 2,047 values', () => {
    level = (level + 0.37) % 1;
    waveform.sample(level);
    // The component keeps a copy of the values as its state, then draws them.
    bars([...waveform.values]);
  });
});
