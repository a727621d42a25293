// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { recordById, SETTINGS_ID } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import type { PickerRequest } from '../../runtime/index';
import { fakePorts } from '../testing/fake-ports.svelte';
import { page } from '../testing/records';
import PropertyList from './PropertyList.svelte';

afterEach(() => cleanup());

const org = page('org', 'acme', 'Acme', 'folder:wiki-orgs', {
  handle: 'acme',
  defaultCategory: 'Rent',
  kind: 'Company',
});
const categories = recordById(workspace(), SETTINGS_ID)?.['categories'] as string[];

function choices(request: PickerRequest | undefined) {
  if (!request || !('options' in request)) throw new Error('not a choice list');
  return request;
}

async function open(name: string) {
  const ports = fakePorts(workspace([org]));
  render(PropertyList, { props: { record: org, ports } });
  await fireEvent.click(screen.getByRole('button', { name }));
  return { ports, request: choices(ports.picked.at(-1)) };
}
const openCategories = () => open('Default category: Rent');

describe('a select field with dynamic categories', () => {
  it("offers the settings' categories and may create one", async () => {
    const { request } = await openCategories();
    expect(categories.length).toBeGreaterThan(0);
    expect(request.options).toEqual(categories);
    expect(request.oncreate).toBeTypeOf('function');
  });

  it('adds a new category to the settings first, then sets it', async () => {
    const { ports, request } = await openCategories();
    request.oncreate?.('Travel');
    await waitFor(() =>
      expect(recordById(ports.model.state, 'org:acme')?.['defaultCategory']).toBe('Travel'),
    );
    expect(recordById(ports.model.state, SETTINGS_ID)?.['categories']).toEqual([
      ...categories,
      'Travel',
    ]);
    expect(ports.calls.map((call) => call.op)).toEqual(['settings.set', 'prop.set']);
  });

  it('shows a refused category under the row and sets nothing', async () => {
    const { ports, request } = await openCategories();
    request.oncreate?.('  ');
    expect(await screen.findByText('Categories are names')).toBeTruthy();
    expect(recordById(ports.model.state, 'org:acme')?.['defaultCategory']).toBe('Rent');
  });
});

describe('a select field with its own options', () => {
  it('offers them without creating', async () => {
    const { request } = await open('Kind: Company');
    expect(request.options).toEqual(['Company', 'Sole proprietor', 'Public body', 'Own company']);
    expect(request.oncreate).toBeUndefined();
  });
});
