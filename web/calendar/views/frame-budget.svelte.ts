// A long list put into the page a batch per frame: a screenful goes in with the view, the rest follows over the
// next frames, so thousands of rows do not hold up the first paint of what stands beside them. Made while a
// component initialises; its effect ends with the component.

export class FrameBudget {
  #count = $state(0);

  /** `total` is how many rows the list holds now; the count grows by `step` each frame until it covers them. */
  constructor(first: number, step: number, total: () => number) {
    this.#count = first;
    $effect(() => {
      if (this.#count >= total()) return;
      const frame = requestAnimationFrame(() => (this.#count += step));
      return () => cancelAnimationFrame(frame);
    });
  }

  /** How many rows may be in the page now. */
  get count(): number {
    return this.#count;
  }
}
