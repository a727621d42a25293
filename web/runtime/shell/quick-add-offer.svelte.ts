// What the floating quick add of a phone adds to: the page on screen offers its defaults (a day, a context) and
// the placeholder that says so, as its own field would; without an offer the todo gets none. Each offer is
// withdrawn by the function its publishing returned, so a page that leaves after the next one arrived does not
// take the newer offer with it.

export interface QuickAddOffer {
  /** Handed to the quick-add field as its defaults (`day`, `context`, `project`, …). */
  readonly defaults: Readonly<Record<string, unknown>>;
  readonly placeholder: string;
}

export const NO_QUICK_ADD_OFFER: QuickAddOffer = { defaults: {}, placeholder: 'Add a todo…' };

export class QuickAddOffers {
  #offer = $state.raw<{ readonly token: object; readonly offer: QuickAddOffer } | null>(null);

  /** Makes the offer the current one; returns the function that withdraws it (if still current). */
  publish(offer: QuickAddOffer): () => void {
    const token = {};
    this.#offer = { token, offer };
    return () => {
      if (this.#offer?.token === token) this.#offer = null;
    };
  }

  /** The current offer, else no defaults and the plain placeholder. */
  get current(): QuickAddOffer {
    return this.#offer?.offer ?? NO_QUICK_ADD_OFFER;
  }
}

/** The offers of the document's pages. */
export const quickAddOffers = new QuickAddOffers();
