import { describe, expect, it } from 'vitest';
import { barValue, LiveWaveform } from './live-waveform';

describe('barValue', () => {
  it.each([
    [0, 0],
    [0.0001, 0],
    [Number.NaN, 0],
    [0.25, 1],
    [2, 1],
    [0.05, 0.2 ** 0.7],
  ])('a level of %s is a bar of %s', (level, value) => {
    expect(barValue(level)).toBeCloseTo(value, 10);
  });
});

describe('LiveWaveform', () => {
  it('starts with one silent value and appends the peak of each stride', () => {
    const waveform = new LiveWaveform(8);
    waveform.sample(0.05);
    waveform.sample(0.25);
    expect(waveform.values).toEqual([0, barValue(0.05), 1]);
  });

  it('halves into pair maxima when full and doubles its stride', () => {
    const waveform = new LiveWaveform(8);
    const levels = [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07];
    for (const level of levels) waveform.sample(level);
    expect(waveform.stride).toBe(2);
    expect(waveform.values).toEqual([0.01, 0.03, 0.05, 0.07].map(barValue));
    // The next value covers two samples and keeps their maximum.
    waveform.sample(0.2);
    waveform.sample(0.1);
    expect(waveform.values.at(-1)).toBe(barValue(0.2));
  });

  it('keeps a long recording within the limit, each bar the maximum of the levels it covers', () => {
    const waveform = new LiveWaveform();
    const samples = 2048 * 5;
    for (let at = 0; at < samples; at++) waveform.sample(at === 5000 ? 0.25 : 0.01);
    expect(waveform.values.length).toBeLessThanOrEqual(2048);
    expect(waveform.stride).toBe(8);
    expect(waveform.values.filter((value) => value === 1)).toHaveLength(1);
    expect(Math.max(...waveform.values.filter((value) => value < 1))).toBe(barValue(0.01));
  });
});
