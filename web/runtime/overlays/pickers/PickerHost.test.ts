// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildState } from '../../../records/index';
import { folder, note, project } from '../../../records/testing/fixtures';
import { setOverlayEnvironment } from '../environment';
import OverlayHosts from '../OverlayHosts.svelte';
import { setPickerOperations, type PickerOperations } from './picker-operations';
import type { PickerRequest } from './picker-requests';
import { pickers } from './pickers.svelte';

const STATE = buildState([
  folder('notes-inbox', { title: 'Inbox' }),
  folder('work', { title: 'Work' }),
  folder('clients', { title: 'Clients', parent: 'folder:work' }),
  note('a1', 'Lease', { body: { folder: 'folder:notes-inbox' } }),
  project('harbour', 'Harbour lease'),
  project('mill', 'Mill'),
]);

const created: unknown[] = [];
const operations: PickerOperations = {
  has: async () => true,
  createFolder: async (args) => {
    created.push(args);
    return 'folder:new';
  },
  createPage: async (args) => {
    created.push(args);
    return 'project:new';
  },
};

const stops: (() => void)[] = [];
let anchor: HTMLButtonElement;

beforeEach(() => {
  created.length = 0;
  stops.push(
    setOverlayEnvironment({ state: () => STATE, today: () => '2026-10-14', phone: () => false }),
  );
  stops.push(setPickerOperations(operations));
  anchor = document.createElement('button');
  anchor.textContent = 'Pick';
  document.body.append(anchor);
  render(OverlayHosts);
});

afterEach(() => {
  pickers.close({ refocus: false });
  cleanup();
  anchor.remove();
  while (stops.length) stops.pop()?.();
});

type Ask<R> = R extends unknown ? Omit<R, 'anchor' | 'label'> & { label?: string } : never;

function open(request: Ask<PickerRequest>): void {
  anchor.focus();
  pickers.open({ label: 'Pick', anchor, ...request } as PickerRequest);
}

const press = (key: string): Promise<boolean> =>
  fireEvent.keyDown(document.activeElement ?? document.body, { key });

describe('pickers', () => {
  // This test comes first: it is the one that meets the host before it has ever been loaded.
  it('keeps what is typed right after opening, while its host loads, as the first search text', async () => {
    const onpick = vi.fn();
    open({ kind: 'status', options: ['a', 'b', 'c', 'd', 'e', 'f', 'hello there'], onpick });
    for (const key of 'hello') await press(key);
    const field = (await screen.findByRole('combobox', { name: 'Pick' })) as HTMLInputElement;
    expect(field.value).toBe('hello');
    expect(document.activeElement).toBe(field);
    await press('Enter');
    expect(onpick).toHaveBeenCalledWith('hello there');
    expect(pickers.current).toBeNull();
    expect(document.activeElement).toBe(anchor);
  });

  it('lists the folders to move to, the current one first and disabled, and makes a new folder', async () => {
    const onpick = vi.fn();
    open({ kind: 'folder', ids: ['item:a1'], label: 'Move to…', onpick });
    const field = await screen.findByRole('combobox', { name: 'Move to…' });
    const options = screen.getAllByRole('option');
    expect(options.map((option) => option.textContent?.trim())).toEqual([
      'Inbox',
      'Work',
      'Clients',
    ]);
    expect(options[0]?.getAttribute('aria-disabled')).toBe('true');
    expect(screen.getByText('Notes')).toBeTruthy();
    expect(field.getAttribute('aria-activedescendant')).toBe('orbo-picker-option-1');

    await fireEvent.input(field, { target: { value: 'Receipts' } });
    expect(screen.getByText('No other folder fits.')).toBeTruthy();
    await fireEvent.click(await screen.findByRole('button', { name: 'New folder' }));
    await waitFor(() => expect(onpick).toHaveBeenCalledWith('folder:new'));
    expect(created).toEqual([{ tree: 'notes', title: 'Receipts', parent: 'folder:notes-inbox' }]);
  });

  it('picks several related records without closing', async () => {
    const onpick = vi.fn();
    open({ kind: 'relation', to: ['project'], many: true, selected: [], label: 'Project', onpick });
    const field = (await screen.findByRole('combobox', { name: 'Project' })) as HTMLInputElement;
    await fireEvent.input(field, { target: { value: 'har' } });
    expect(screen.getAllByRole('option').map((option) => option.textContent?.trim())).toEqual([
      'Harbour lease',
      'Create ‘har’ as project',
    ]);
    await press('Enter');
    expect(onpick).toHaveBeenCalledWith('project:harbour');
    expect(field.value).toBe('');
    expect(pickers.current).not.toBeNull();
    expect(
      screen.getByRole('option', { name: /Harbour lease/ }).getAttribute('aria-selected'),
    ).toBe('true');
  });

  it('reads a typed date, says when it is none, and picks a quick row', async () => {
    const onpick = vi.fn();
    open({ kind: 'date', label: 'Due', onpick });
    const field = (await screen.findByRole('combobox', { name: 'Due' })) as HTMLInputElement;
    expect(field.placeholder).toBe('fri, jutri, 1. 11., +7d');
    await fireEvent.input(field, { target: { value: 'nonsense' } });
    const reading = (): string =>
      document.getElementById('orbo-date-reading')?.textContent?.trim() ?? '';
    expect(reading()).toBe('Not a date');
    await press('Enter');
    expect(onpick).not.toHaveBeenCalled();
    await fireEvent.input(field, { target: { value: 'jutri' } });
    expect(reading()).toBe('Thu 15. 10.');
    await press('Enter');
    expect(onpick).toHaveBeenCalledWith('2026-10-15');
  });

  it('picks a month from the year grid and clears with "No month"', async () => {
    const onpick = vi.fn();
    open({ kind: 'date', month: true, value: '2026-03', label: 'Month', onpick });
    await screen.findByRole('combobox', { name: 'Month' });
    expect(screen.getByRole('button', { name: 'Mar 2026' }).getAttribute('aria-pressed')).toBe(
      'true',
    );
    await fireEvent.click(screen.getByRole('button', { name: 'Previous year' }));
    await fireEvent.click(screen.getByRole('button', { name: 'Jul 2025' }));
    expect(onpick).toHaveBeenCalledWith('2025-07');
    open({ kind: 'date', month: true, label: 'Month', onpick });
    await fireEvent.click(await screen.findByRole('option', { name: 'No month' }));
    expect(onpick).toHaveBeenLastCalledWith(null);
  });

  it('offers to create a choice that is not there, and clears', async () => {
    const oncreate = vi.fn();
    const onpick = vi.fn();
    open({
      kind: 'tag',
      options: ['home'],
      value: 'home',
      allowClear: true,
      oncreate,
      onpick,
      label: 'Tag',
    });
    const field = await screen.findByRole('combobox', { name: 'Tag' });
    await fireEvent.input(field, { target: { value: 'garden' } });
    await press('Enter');
    expect(oncreate).toHaveBeenCalledWith('garden');
    open({ kind: 'tag', options: ['home'], value: 'home', allowClear: true, onpick, label: 'Tag' });
    await fireEvent.click(await screen.findByRole('option', { name: 'Clear' }));
    expect(onpick).toHaveBeenCalledWith(null);
  });

  it('a short choice list takes the focus itself; Escape closes and returns the focus', async () => {
    open({ kind: 'size', options: ['S', 'M', 'L'], value: 'M', label: 'Size', onpick: () => {} });
    const list = await screen.findByRole('listbox', { name: 'Size' });
    await waitFor(() => expect(document.activeElement).toBe(list));
    expect(list.getAttribute('aria-activedescendant')).toBe('orbo-picker-option-1');
    await press('Escape');
    expect(pickers.current).toBeNull();
    expect(document.activeElement).toBe(anchor);
  });
});
