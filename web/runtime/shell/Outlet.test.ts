// @vitest-environment jsdom
import { cleanup, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import type { PageLoader } from '../registry/types';
import { parseLocation, type Location } from '../router/routes';
import Outlet from './Outlet.svelte';

afterEach(() => {
  cleanup();
  Reflect.deleteProperty(globalThis, 'countingPageBuilt');
});

const built = (): number => (globalThis as { countingPageBuilt?: number }).countingPageBuilt ?? 0;

const at = (hash: string): Location => parseLocation(hash, { today: '2026-12-14', phone: false });

function show(hash: string, pages: ReadonlyMap<string, PageLoader>) {
  return render(Outlet, {
    location: at(hash),
    flag: { chunkFailed: false },
    objectRecord: undefined,
    objectPage: null,
    goHome: () => undefined,
    pages,
  });
}

describe('the outlet', () => {
  it('keeps the page it shows, with what the user typed, while only the address around it changes', async () => {
    const counting: PageLoader = () => import('./testing/CountingPage.svelte');
    const view = show('#/notes/plan', new Map([['notes', counting]]));
    await screen.findByText('slug plan · tab -');
    const field = screen.getByRole('textbox', { name: 'Draft' }) as HTMLInputElement;
    field.value = 'half a thought';
    field.dispatchEvent(new Event('input'));

    for (const hash of ['#/notes/plan?tab=comments', '#/notes/other', '#/notes/plan']) {
      await view.rerender({ location: at(hash) });
    }
    await screen.findByText('slug plan · tab -');
    expect(built()).toBe(1);
    expect((screen.getByRole('textbox', { name: 'Draft' }) as HTMLInputElement).value).toBe(
      'half a thought',
    );
  });

  it('builds the other page when the route moves to it, and shows nothing of a page that failed to load', async () => {
    const counting: PageLoader = () => import('./testing/CountingPage.svelte');
    const broken: PageLoader = () => Promise.reject(new Error('offline'));
    const flag = { chunkFailed: false };
    const view = render(Outlet, {
      location: at('#/notes/plan'),
      flag,
      objectRecord: undefined,
      objectPage: null,
      goHome: () => undefined,
      pages: new Map([
        ['notes', counting],
        ['todos', broken],
      ]),
    });
    await screen.findByText('slug plan · tab -');
    await view.rerender({ location: at('#/todos') });
    await waitFor(() => expect(flag.chunkFailed).toBe(true));
    expect(screen.queryByText(/slug/)).toBeNull();
  });
});
