// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { registry } from '../../runtime/index';
import { fakePorts } from '../testing/fake-ports.svelte';
import { page } from '../testing/records';
import ObjectPage from './ObjectPage.svelte';
import { NAME_COMPUTED } from './rename-call';

afterEach(() => {
  cleanup();
  registry.removeSection('org', 'details');
});

const org = page('org', 'acme', 'Acme', 'folder:wiki-orgs', { handle: 'acme' });

describe('object page body', () => {
  it('shows the stat line with its figures and meters before the details', () => {
    const ports = fakePorts(workspace([org]));
    ports.stats = [
      { order: 1, label: 'Open invoices', value: '4', sub: '2 overdue', meter: 0.9 },
      { order: 2, label: 'Paid', value: '12' },
    ];
    render(ObjectPage, { props: { record: org, ports } });
    const figures = screen.getByRole('list', { name: 'Figures' });
    expect(figures.textContent).toMatch(/Open invoices\s*4\s*2 overdue/);
    expect(
      screen.getByRole('meter', { name: 'Open invoices' }).closest('li')?.dataset['level'],
    ).toBe('warning');
    expect(screen.getAllByRole('meter')).toHaveLength(1);
  });

  it('has no stat line when the type has no figures', () => {
    render(ObjectPage, { props: { record: org, ports: fakePorts(workspace([org])) } });
    expect(screen.queryByRole('list', { name: 'Figures' })).toBeNull();
    screen.getByRole('region', { name: 'Properties' });
  });

  it("shows a type's own details section in place of the property list", async () => {
    registry.section('org', {
      key: 'details',
      order: 1,
      label: 'Details',
      load: () => import('../testing/DetailsProbe.svelte'),
    });
    render(ObjectPage, { props: { record: org, ports: fakePorts(workspace([org])) } });
    await screen.findByText('Own details of Acme');
    expect(screen.getAllByText('Own details of Acme')).toHaveLength(1);
    expect(screen.queryByRole('region', { name: 'Properties' })).toBeNull();
  });
});

describe('renaming a record whose name comes from its fields', () => {
  it('answers under the title and dispatches nothing', async () => {
    const bare: StoredRecord = {
      ...org,
      id: 'item:bare',
      type: 'item',
      slug: 'bare',
      title: 'Bare',
    };
    const ports = fakePorts(workspace([bare]));
    render(ObjectPage, { props: { record: bare, ports } });
    await fireEvent.click(screen.getByRole('button', { name: 'Title: Bare. Rename' }));
    const field = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.input(field, { target: { value: 'Other' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect((await screen.findByRole('alert')).textContent).toContain(NAME_COMPUTED);
    expect(ports.calls).toEqual([]);
  });
});
