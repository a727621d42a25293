// The live waveform of a running recording: one value per stride of level samples, halved in resolution whenever
// it fills, so that a recording of any length fits in the same number of bars.

export const WAVEFORM_LIMIT = 2048;
export const WAVEFORM_SAMPLE_MS = 50;
const SILENCE = 0.0001;

/** The bar height (0..1) of one level reading: quiet input vanishes, loud input is lifted and capped. */
export function barValue(level: number): number {
  if (!(level > SILENCE)) return 0;
  return Math.min(1, 4 * level) ** 0.7;
}

export class LiveWaveform {
  #values: number[] = [0];
  #stride = 1;
  #ticks = 0;
  #peak = 0;
  readonly #limit: number;

  constructor(limit: number = WAVEFORM_LIMIT) {
    this.#limit = limit;
  }

  get values(): readonly number[] {
    return this.#values;
  }

  /** Level samples per stored value. */
  get stride(): number {
    return this.#stride;
  }

  /** Takes one level sample (every 50 ms while not paused). */
  sample(level: number): void {
    this.#peak = Math.max(this.#peak, barValue(level));
    this.#ticks += 1;
    if (this.#ticks < this.#stride) return;
    this.#values.push(this.#peak);
    this.#ticks = 0;
    this.#peak = 0;
    if (this.#values.length >= this.#limit) this.#halve();
  }

  #halve(): void {
    const halved: number[] = [];
    for (let at = 0; at < this.#values.length; at += 2)
      halved.push(Math.max(this.#values[at] ?? 0, this.#values[at + 1] ?? 0));
    this.#values = halved;
    this.#stride *= 2;
  }
}
