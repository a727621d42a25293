// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { recordById, recordsOfType } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { fakePorts } from '../testing/fake-ports.svelte';
import { note, page } from '../testing/records';
import CreateSheet from './CreateSheet.svelte';
import { createSheetTitle, createSheetType, recordSheetId } from './generic-sheets';
import RecordSheet from './RecordSheet.svelte';

afterEach(() => cleanup());

describe('generic sheet arguments', () => {
  it.each([
    ['stay', 'k1', 'stay:k1'],
    ['bill', 'bill:k2', 'bill:k2'],
  ])('a %s sheet for %s shows %s', (kind, id, shown) => {
    expect(recordSheetId(kind, id)).toBe(shown);
  });

  it.each<[string | undefined, string, string]>([
    [undefined, 'note', 'New note'],
    ['person', 'person', 'New person'],
    ['org', 'org', 'New organization'],
    ['invoice', 'note', 'New note'],
  ])('the create sheet for type %s makes a %s titled %s', (asked, type, title) => {
    expect(createSheetType(asked)).toBe(type);
    expect(createSheetTitle(createSheetType(asked))).toBe(title);
  });
});

describe('record sheet', () => {
  const ana = page('person', 'ana', 'Ana Novak', 'folder:wiki-people', {
    handle: 'ana',
    tags: [],
    email: 'ana@example.com',
  });

  function show(id: string) {
    const ports = fakePorts(workspace([ana]));
    let closed = 0;
    render(RecordSheet, { props: { args: { id }, kind: 'person', ports, close: () => closed++ } });
    return { ports, closed: () => closed };
  }

  it('shows the record with its type and properties', () => {
    show('ana');
    expect((screen.getByRole('textbox', { name: 'Title' }) as HTMLInputElement).value).toBe(
      'Ana Novak',
    );
    screen.getByText('Person');
    screen.getByRole('region', { name: 'Properties' });
  });

  it('renames through the page rename', async () => {
    const { ports } = show('person:ana');
    const field = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.change(field, { target: { value: 'Ana Kos' } });
    await waitFor(() => expect(recordById(ports.model.state, 'person:ana')?.title).toBe('Ana Kos'));
  });

  it('says a missing record was deleted', () => {
    show('gone');
    screen.getByRole('heading', { name: 'Not found' });
    screen.getByText('This record was deleted.');
  });
});

describe('create sheet', () => {
  function show(args: Record<string, string>) {
    const ports = fakePorts(workspace([note('plan', 'Plan', 'folder:notes-ideas')]));
    const marked: string[] = [];
    let closed = 0;
    render(CreateSheet, {
      props: { args, ports, close: () => closed++, focusBody: (id) => void marked.push(id) },
    });
    return { ports, marked, closed: () => closed };
  }
  const field = () => screen.getByRole('textbox', { name: 'Name' });

  it('creates a note in the asked folder, opens it for writing and closes', async () => {
    const { ports, marked, closed } = show({ folder: 'folder:notes-ideas' });
    screen.getByRole('heading', { name: 'New note' });
    await fireEvent.input(field(), { target: { value: 'Seeds' } });
    await fireEvent.keyDown(field(), { key: 'Enter' });
    await waitFor(() => expect(closed()).toBe(1));
    const seeds = recordsOfType(ports.model.state, 'item').find((item) => item.title === 'Seeds');
    expect((seeds?.body as { folder?: string } | undefined)?.folder).toBe('folder:notes-ideas');
    expect(marked).toEqual([seeds?.id]);
    expect(ports.went.at(-1)?.[0]).toBe('#/notes/seeds');
  });

  it('keeps a taken name with the suggestion, which Enter then uses', async () => {
    const { ports, closed } = show({ folder: 'folder:notes-ideas', title: 'Plan' });
    await fireEvent.click(screen.getByRole('button', { name: /^Create/ }));
    expect((await screen.findByRole('alert')).textContent).toBe(
      'A note called Plan exists · ↵ creates ‘Plan · Ideas’',
    );
    expect(closed()).toBe(0);
    await fireEvent.keyDown(field(), { key: 'Enter' });
    await waitFor(() => expect(closed()).toBe(1));
    expect(
      recordsOfType(ports.model.state, 'item').some((item) => item.title === 'Plan · Ideas'),
    ).toBe(true);
  });

  it('makes a person in the home folder', async () => {
    const { ports } = show({ type: 'person' });
    await fireEvent.input(field(), { target: { value: 'Bor Kos' } });
    await fireEvent.keyDown(field(), { key: 'Enter' });
    await waitFor(() =>
      expect(recordsOfType(ports.model.state, 'person').map((person) => person.title)).toContain(
        'Bor Kos',
      ),
    );
  });
});
