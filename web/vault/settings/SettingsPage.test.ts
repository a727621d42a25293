// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createVault } from '../crypto/vault-open';
import { validateStoredDocument } from '../document/stored-document';
import { freshVaultDocument } from '../document/vault-document';
import { rootHarness, type RootHarness } from '../testing/root-harness';
import { newProfile, openWindow } from '../testing/databases';
import SettingsPage from './SettingsPage.svelte';

const PASSPHRASE = 'correct horse battery staple';

afterEach(() => cleanup());

async function settingsFor(passphrase: string | null): Promise<{
  harness: RootHarness;
  close: ReturnType<typeof vi.fn>;
}> {
  const profile = newProfile();
  const database = await openWindow(profile);
  await createVault(
    database,
    freshVaultDocument(),
    passphrase === null ? null : { passphrase, repeat: passphrase },
    { validate: validateStoredDocument },
  );
  database.close();
  const harness = rootHarness(profile);
  await harness.root.start();
  if (passphrase !== null) {
    harness.root.passphrase = passphrase;
    await harness.root.open(true);
  }
  const close = vi.fn();
  render(SettingsPage, { props: { root: harness.root, close } });
  return { harness, close };
}

const protection = (): HTMLButtonElement =>
  screen.getByRole('switch', { name: 'Password protection' });

describe('the settings page', () => {
  it('shows its sections, focuses its heading and goes back', async () => {
    const { close } = await settingsFor(null);
    const heading = screen.getByRole('heading', { level: 1, name: 'Settings' });
    expect(document.activeElement).toBe(heading);
    expect(screen.getByText('Preferences and backups for this vault.')).toBeTruthy();
    expect(
      screen.getAllByRole('heading', { level: 2 }).map((section) => section.textContent),
    ).toEqual(['Appearance', 'Privacy', 'Backup & restore']);
    expect(
      screen.getByText(
        'Download your complete vault as an encrypted .vandu file, including recordings, comments, transcripts and preferences.',
      ),
    ).toBeTruthy();
    expect(screen.getByText('You’ll need the backup’s passphrase to open it.')).toBeTruthy();
    await fireEvent.click(screen.getByRole('button', { name: 'Back to recordings' }));
    expect(close).toHaveBeenCalledOnce();
  });

  it('chooses the theme and stores it while the vault is open', async () => {
    const { harness } = await settingsFor(null);
    const dark = screen.getByRole('radio', { name: 'Dark' }) as HTMLInputElement;
    expect((screen.getByRole('radio', { name: 'Light' }) as HTMLInputElement).checked).toBe(true);
    await fireEvent.click(dark);
    expect(dark.checked).toBe(true);
    expect(harness.root.theme).toBe('dark');
    expect(harness.events).toContain('theme:dark');
  });

  it('shows protection off, and leaves it off when the passphrase prompt is cancelled', async () => {
    const { harness } = await settingsFor(null);
    expect(protection().getAttribute('aria-checked')).toBe('false');
    expect(
      screen.getByText(
        'Opens automatically on this device. Anyone using this device profile can open your space.',
      ),
    ).toBeTruthy();
    await fireEvent.click(protection());
    await waitFor(() =>
      expect(harness.root.prompt.request?.title).toBe('Turn on password protection'),
    );
    harness.root.prompt.cancel();
    await waitFor(() => expect(protection().getAttribute('aria-checked')).toBe('false'));
    expect(harness.events).not.toContain('reload');
  });

  it('turns protection off with "Saving…" meanwhile', async () => {
    const { harness } = await settingsFor(PASSPHRASE);
    expect(protection().getAttribute('aria-checked')).toBe('true');
    expect(screen.getByText('Your passphrase is required when opening the app.')).toBeTruthy();
    let finish: () => void = () => {};
    harness.set.flushWith(() => new Promise((done) => (finish = done)));
    await fireEvent.click(protection());
    expect(screen.getByRole('status').textContent).toBe('Saving…');
    expect(protection().disabled).toBe(true);
    finish();
    await waitFor(() => expect(protection().getAttribute('aria-checked')).toBe('false'));
    expect(protection().disabled).toBe(false);
    expect(screen.queryByText('Saving…')).toBeNull();
  });

  it.each([
    [
      'its text',
      new Error('An edit is still saving. Try again.'),
      'An edit is still saving. Try again.',
    ],
    [
      'the page’s own text when it has none',
      new Error(''),
      'Could not change password protection. Reopen the app and try again.',
    ],
  ])('shows a failed change with %s and the real state', async (_, failure, shown) => {
    const { harness } = await settingsFor(PASSPHRASE);
    harness.set.flushError(failure);
    await fireEvent.click(protection());
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe(shown));
    expect(protection().getAttribute('aria-checked')).toBe('true');
  });

  it('exports a backup with its outcome in the row, and opens the restore dialog', async () => {
    const { harness } = await settingsFor(PASSPHRASE);
    let finish: () => void = () => {};
    harness.set.flushWith(() => new Promise((done) => (finish = done)));
    await fireEvent.click(screen.getByRole('button', { name: 'Export backup' }));
    const exporting = screen.getByRole('button', { name: 'Exporting…' }) as HTMLButtonElement;
    expect(exporting.disabled).toBe(true);
    expect(
      (screen.getByRole('button', { name: 'Restore backup' }) as HTMLButtonElement).disabled,
    ).toBe(true);
    finish();
    await waitFor(() =>
      expect(screen.getByRole('status').textContent).toBe(
        'Backup download started. Check that the file was saved.',
      ),
    );
    expect(harness.downloads).toHaveLength(1);
    expect(harness.root.status).toBe('');

    await fireEvent.click(screen.getByRole('button', { name: 'Restore backup' }));
    flushSync();
    expect(harness.root.restore.shown).toBe(true);
  });
});
