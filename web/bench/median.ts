/** The middle of the figures (the upper middle of an even count): one slow round on a busy machine moves it little. */
export const median = (values: readonly number[]): number =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;
