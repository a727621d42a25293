// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { zonedDateTime } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { fakePorts } from '../testing/fake-ports.svelte';
import { note } from '../testing/records';
import ObjectPage from './ObjectPage.svelte';

afterEach(() => cleanup());

describe('object page of a note made a moment ago', () => {
  it.each<[string, string, string, boolean]>([
    ['a fresh Untitled note opens its title field', 'Untitled', zonedDateTime(Date.now()), true],
    ['a fresh note with a name shows its title', 'Plan', zonedDateTime(Date.now()), false],
    ['an older Untitled note shows its title', 'Untitled', '2026-10-01T09:00:00', false],
  ])('%s', async (_, title, created, naming) => {
    const record = note('n', title, 'folder:notes-ideas', { created });
    const ports = fakePorts(workspace([record]));
    render(ObjectPage, { props: { record, ports } });
    const field = screen.queryByRole('textbox', { name: 'Title' });
    expect(field !== null).toBe(naming);
    if (field) {
      await expect.poll(() => document.activeElement).toBe(field);
      expect((field as HTMLInputElement).value).toBe(title);
    }
  });
});
