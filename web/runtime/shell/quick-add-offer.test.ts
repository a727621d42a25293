import { describe, expect, it } from 'vitest';
import { NO_QUICK_ADD_OFFER, QuickAddOffers, type QuickAddOffer } from './quick-add-offer.svelte';

const TODAY: QuickAddOffer = {
  defaults: { day: '2026-10-20' },
  placeholder: 'Add a todo for today…',
};
const GARDEN: QuickAddOffer = {
  defaults: { context: 'project:garden' },
  placeholder: 'Add a todo to Garden…',
};

describe('the offers of quick add', () => {
  it('offers no defaults and the plain placeholder until a page offers some', () => {
    expect(new QuickAddOffers().current).toEqual({ defaults: {}, placeholder: 'Add a todo…' });
  });

  // Pages come and go in either order: the page being left may withdraw before or after the next one offers.
  it.each([
    {
      order: 'the old page leaves first',
      steps: ['withdraw today', 'offer garden'],
      shown: GARDEN,
    },
    {
      order: 'the new page offers first',
      steps: ['offer garden', 'withdraw today'],
      shown: GARDEN,
    },
    {
      order: 'the new page leaves too',
      steps: ['offer garden', 'withdraw today', 'withdraw garden'],
      shown: NO_QUICK_ADD_OFFER,
    },
    {
      order: 'a withdrawal twice',
      steps: ['withdraw today', 'offer garden', 'withdraw today'],
      shown: GARDEN,
    },
  ])('keeps the newest offer when $order', ({ steps, shown }) => {
    const offers = new QuickAddOffers();
    const withdraw: Record<string, () => void> = { today: offers.publish(TODAY) };
    for (const step of steps) {
      const [verb, name = ''] = step.split(' ');
      if (verb === 'offer') withdraw[name] = offers.publish(name === 'garden' ? GARDEN : TODAY);
      else withdraw[name]?.();
    }
    expect(offers.current).toEqual(shown);
  });
});
