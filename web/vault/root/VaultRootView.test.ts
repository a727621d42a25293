// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { createRawSnippet, flushSync, tick } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { UNLOCK_FAILED } from '../crypto/messages';
import { createVault } from '../crypto/vault-open';
import { validateStoredDocument } from '../document/stored-document';
import { freshVaultDocument } from '../document/vault-document';
import { newProfile, openWindow } from '../testing/databases';
import { IDLE_CHECK_MS, IDLE_LOCK_MS, type OpenedVault } from './vault-root.svelte';
import { watchLockTriggers } from './lock-triggers';
import { OPENING, SAVING_AND_LOCKING } from './messages';
import { rootHarness, type RootHarness } from '../testing/root-harness';
import VaultRootView from './VaultRootView.svelte';

const PASSPHRASE = 'correct horse battery staple';
const PRODUCT = {
  label: 'Voice',
  promise: 'Keep the thought.',
  description: 'Record voice memos and meetings. Audio and notes stay encrypted on this device.',
};

const workspace = createRawSnippet((opened: () => OpenedVault) => ({
  render: () =>
    `<section aria-label="Workspace">${opened().document.recs.length} records</section>`,
}));

const stops: (() => void)[] = [];
afterEach(() => {
  while (stops.length) stops.pop()?.();
  cleanup();
});

async function profileWith(passphrase: string | null): Promise<ReturnType<typeof newProfile>> {
  const profile = newProfile();
  const database = await openWindow(profile);
  await createVault(
    database,
    freshVaultDocument(),
    passphrase === null ? null : { passphrase, repeat: passphrase },
    { validate: validateStoredDocument },
  );
  database.close();
  return profile;
}

function show(harness: RootHarness): void {
  render(VaultRootView, { props: { root: harness.root, product: PRODUCT, workspace } });
}

async function startedView(passphrase: string | null, unlock = false): Promise<RootHarness> {
  const harness = rootHarness(await profileWith(passphrase));
  show(harness);
  await harness.root.start();
  if (unlock) {
    harness.root.passphrase = PASSPHRASE;
    await harness.root.open(true);
  }
  flushSync();
  return harness;
}

const field = (label: string): HTMLInputElement => screen.getByLabelText(label);

describe('the root’s screens', () => {
  it('shows only the loading line while the vault is being opened', async () => {
    const harness = rootHarness(await profileWith(PASSPHRASE));
    show(harness);
    expect(screen.getByRole('status').textContent).toBe(OPENING);
    expect(screen.queryByRole('banner')).toBeNull();
    await harness.root.start();
    flushSync();
    expect(screen.queryByText(OPENING)).toBeNull();
  });

  it('asks for the passphrase of an existing vault, tells a wrong one, and shows the workspace', async () => {
    const harness = await startedView(PASSPHRASE);
    expect(screen.getByRole('banner').textContent).toContain('Sorn Voice');
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Keep the thought.');
    expect(screen.getByText('YOUR OWN LITTLE SPACE')).toBeTruthy();
    const passphrase = field('Passphrase');
    expect([
      passphrase.type,
      passphrase.autocomplete,
      passphrase.minLength,
      passphrase.maxLength,
    ]).toEqual(['password', 'current-password', 1, 1024]);
    expect(screen.queryByLabelText('Repeat passphrase')).toBeNull();
    expect(screen.getByText('Encrypted on this device · Works offline · No account')).toBeTruthy();

    await fireEvent.input(passphrase, { target: { value: 'not the one' } });
    await fireEvent.submit(passphrase.form!);
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe(UNLOCK_FAILED));
    expect(field('Passphrase').value).toBe('');

    await fireEvent.input(field('Passphrase'), { target: { value: PASSPHRASE } });
    const submit = screen.getByRole('button', { name: 'Unlock your space' });
    await fireEvent.click(submit);
    await waitFor(() => expect(screen.getByRole('region', { name: 'Workspace' })).toBeTruthy());
    expect(screen.queryByRole('banner')).toBeNull();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(harness.root.unlocked).toBe(true);
  });

  it('offers to create a vault with the passphrase typed twice when none could be made', async () => {
    const harness = rootHarness(newProfile(), {
      crypto: {
        subtle: globalThis.crypto.subtle,
        getRandomValues: () => {
          throw new Error('');
        },
      },
    });
    show(harness);
    await harness.root.start();
    flushSync();
    expect(field('Passphrase').autocomplete).toBe('new-password');
    expect(field('Passphrase').minLength).toBe(14);
    expect(field('Repeat passphrase').autocomplete).toBe('new-password');
    expect(
      screen.getByText(
        'Use at least 14 characters. Keep your passphrase safe: there is no account or password reset.',
      ),
    ).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Create your private space' })).toBeTruthy();
  });

  it('switches the theme from the top bar', async () => {
    const harness = await startedView(PASSPHRASE);
    const toggle = screen.getByRole('button', { name: 'Switch colour theme' });
    expect([toggle.getAttribute('aria-pressed'), toggle.title]).toEqual([
      'false',
      'Use dark theme',
    ]);
    await fireEvent.click(toggle);
    expect([toggle.getAttribute('aria-pressed'), toggle.title]).toEqual([
      'true',
      'Use light theme',
    ]);
    // Before unlocking the theme is only shown, not stored.
    expect(harness.events.filter((event) => event.startsWith('theme:'))).toEqual([]);
  });

  it('covers the workspace while locking and, after a failed save, returns to the draft', async () => {
    const harness = await startedView(PASSPHRASE, true);
    let fail: (error: Error) => void = () => {};
    harness.set.flushWith(() => new Promise((_, reject) => (fail = reject)));
    const locking = harness.root.lock();
    flushSync();
    expect(screen.getByRole('status').textContent).toBe(SAVING_AND_LOCKING);
    expect(screen.getByText(/records/).closest('[hidden]')).not.toBeNull();

    fail(new Error('Note could not be saved'));
    await locking;
    flushSync();
    expect(screen.getByRole('alert').textContent).toBe('Note could not be saved');
    const back = screen.getByRole('button', { name: 'Return to your draft' });
    await waitFor(() => expect(document.activeElement).toBe(back));
    await fireEvent.click(back);
    expect(screen.queryByRole('button', { name: 'Return to your draft' })).toBeNull();
    expect(screen.getByText(/records/).closest('[hidden]')).toBeNull();
    expect(harness.events).not.toContain('reload');
  });
});

describe('the passphrase prompt', () => {
  it('continues only with two equal passphrases of at least 14 characters', async () => {
    const harness = await startedView(PASSPHRASE);
    const answer = harness.root.prompt.ask('Choose a backup passphrase');
    flushSync();
    const dialog = screen.getByRole('dialog', { name: 'Choose a backup passphrase' });
    expect(dialog.querySelector('h2')?.textContent).toBe('Choose a backup passphrase');
    const proceed = screen.getByRole('button', { name: 'Continue' }) as HTMLButtonElement;
    const first = field('New passphrase');
    const repeat = field('Repeat passphrase');
    for (const [one, two, enabled, mismatch] of [
      ['thirteen char', 'thirteen char', false, false],
      ['fourteen chars', '', false, false],
      ['fourteen chars', 'fourteen chars!', false, true],
      ['fourteen chars', 'fourteen chars', true, false],
    ] as const) {
      await fireEvent.input(first, { target: { value: one } });
      await fireEvent.input(repeat, { target: { value: two } });
      expect([proceed.disabled, screen.queryByText('Passphrases do not match.') !== null]).toEqual([
        !enabled,
        mismatch,
      ]);
    }
    await fireEvent.click(proceed);
    expect(await answer).toBe('fourteen chars');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(harness.root.prompt).toMatchObject({ first: '', repeat: '' });
  });

  it.each<[string, (dialog: HTMLElement) => Promise<unknown>]>([
    ['Escape', (dialog) => fireEvent.keyDown(dialog, { key: 'Escape' })],
    ['a press outside', (dialog) => fireEvent.pointerDown(dialog.parentElement!)],
    ['Cancel', () => fireEvent.click(screen.getByRole('button', { name: 'Cancel' }))],
    ['a new request', async () => void 0],
  ])('answers nothing on %s and gives the focus back', async (how, act) => {
    const harness = await startedView(PASSPHRASE);
    const before = screen.getByRole('button', { name: 'Switch colour theme' });
    before.focus();
    const answer = harness.root.prompt.ask('Turn on password protection');
    flushSync();
    const dialog = screen.getByRole('dialog');
    expect(document.activeElement).toBe(field('New passphrase'));
    await fireEvent.input(field('New passphrase'), { target: { value: 'typed but not sent' } });
    if (how === 'a new request') void harness.root.prompt.ask('Choose a backup passphrase');
    else await act(dialog);
    flushSync();
    expect(await answer).toBeNull();
    if (how === 'a new request') {
      expect(screen.getByRole('dialog', { name: 'Choose a backup passphrase' })).toBeTruthy();
      expect(field('New passphrase').value).toBe('');
    } else {
      expect(screen.queryByRole('dialog')).toBeNull();
      expect(document.activeElement).toBe(before);
    }
  });

  it('keeps Tab and Shift+Tab inside the dialog', async () => {
    const harness = await startedView(PASSPHRASE);
    void harness.root.prompt.ask('Turn on password protection');
    flushSync();
    const dialog = screen.getByRole('dialog');
    screen.getByRole('button', { name: 'Cancel' }).focus();
    // Continue is disabled, so Cancel is the last control.
    await fireEvent.keyDown(dialog, { key: 'Tab' });
    expect(document.activeElement).toBe(field('New passphrase'));
    await fireEvent.keyDown(dialog, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cancel' }));
  });
});

describe('the restore dialog', () => {
  it('opens and closes from the unlock card, and refuses while the vault is locked', async () => {
    const harness = await startedView(PASSPHRASE);
    harness.root.passphrase = 'not the passphrase';
    await harness.root.open(true);
    expect(harness.root.error).toBe(UNLOCK_FAILED);
    const opener = screen.getByRole('button', { name: 'Restore an encrypted backup' });
    await fireEvent.click(opener);
    const dialog = screen.getByRole('dialog', { name: 'Restore an encrypted backup' });
    expect(dialog.textContent).toContain('Unlock your current vault first.');
    // The unlock's failure is not the dialog's.
    expect(dialog.textContent).not.toContain(UNLOCK_FAILED);
    expect(
      (screen.getByRole('button', { name: 'Restore backup' }) as HTMLButtonElement).disabled,
    ).toBe(true);
    expect((field('Backup file') as HTMLInputElement).accept).toBe('.vandu,application/json');
    expect(field('Backup passphrase').autocomplete).toBe('off');
    expect(screen.getByLabelText('I understand this replaces the current vault')).toBeTruthy();
    expect(harness.root.workspaceInert).toBe(true);
    await fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(harness.root.restore.shown).toBe(false);
  });

  it('shows the single failure message in the dialog and clears the passphrase', async () => {
    const harness = await startedView(PASSPHRASE, true);
    harness.root.openRestore();
    flushSync();
    expect(screen.getByRole('dialog').textContent).toContain(
      'This replaces this app’s vault. A backup of the existing vault downloads first.',
    );
    const file = new File(['{"format":"something else"}'], 'broken.vandu', {
      type: 'application/json',
    });
    await fireEvent.change(field('Backup file'), { target: { files: [file] } });
    await fireEvent.input(field('Backup passphrase'), { target: { value: PASSPHRASE } });
    await fireEvent.click(screen.getByLabelText('I understand this replaces the current vault'));
    await fireEvent.submit(field('Backup passphrase').form!);
    await waitFor(() =>
      expect(screen.getByRole('alert').textContent).toBe(
        'Restore failed. Check the app, passphrase and backup. Your current vault was kept.',
      ),
    );
    expect(field('Backup passphrase').value).toBe('');
    expect(harness.downloads).toEqual([]);
  });
});

describe('the lock triggers in the window', () => {
  async function watched(passphrase: string | null): Promise<{
    harness: RootHarness;
    tick: () => void;
  }> {
    const harness = await startedView(passphrase, passphrase !== null);
    let tickFn: () => void = () => {};
    stops.push(
      watchLockTriggers(harness.root, {
        window,
        document,
        every: (run, ms) => {
          expect(ms).toBe(IDLE_CHECK_MS);
          tickFn = run;
          return () => (tickFn = () => {});
        },
        checkEvery: IDLE_CHECK_MS,
      }),
    );
    return { harness, tick: () => tickFn() };
  }

  const lockPress = (init: KeyboardEventInit): KeyboardEvent => {
    const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
    document.body.dispatchEvent(event);
    return event;
  };

  it.each<[string, boolean, KeyboardEventInit]>([
    ['Ctrl+Shift+L', true, { key: 'L', ctrlKey: true, shiftKey: true }],
    ['⌘+Shift+l', true, { key: 'l', metaKey: true, shiftKey: true }],
    ['Ctrl+L', false, { key: 'l', ctrlKey: true }],
    ['Ctrl+Alt+Shift+L', false, { key: 'L', ctrlKey: true, altKey: true, shiftKey: true }],
  ])('%s on a protected vault locks and is consumed: %s', async (_, locks, init) => {
    const { harness } = await watched(PASSPHRASE);
    const event = lockPress(init);
    expect(event.defaultPrevented).toBe(locks);
    await tick();
    expect(harness.events.includes('reload')).toBe(locks);
  });

  it('leaves Ctrl+Shift+L alone without protection', async () => {
    const { harness } = await watched(null);
    expect(lockPress({ key: 'L', ctrlKey: true, shiftKey: true }).defaultPrevented).toBe(false);
    expect(harness.root.locking).toBe(false);
  });

  it('locks after five minutes without a press; a pointer press starts the time again', async () => {
    const { harness, tick: check } = await watched(PASSPHRASE);
    harness.clock.now += IDLE_LOCK_MS - 1;
    await fireEvent.pointerDown(document.body);
    harness.clock.now += IDLE_LOCK_MS - 1;
    check();
    expect(harness.root.locking).toBe(false);
    harness.clock.now += 1;
    check();
    await waitFor(() => expect(harness.events).toContain('reload'));
  });

  it.each([
    [
      'the window is hidden',
      () => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, value: 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
      },
    ],
    ['the page is left', () => window.dispatchEvent(new Event('pagehide'))],
  ])('locks a protected vault when %s', async (_, happen) => {
    const { harness } = await watched(PASSPHRASE);
    happen();
    await waitFor(() => expect(harness.events).toContain('reload'));
    Reflect.deleteProperty(document, 'visibilityState');
  });

  it('stops listening when removed', async () => {
    const { harness } = await watched(PASSPHRASE);
    stops.pop()?.();
    lockPress({ key: 'L', ctrlKey: true, shiftKey: true });
    window.dispatchEvent(new Event('pagehide'));
    await tick();
    expect(harness.root.locking).toBe(false);
  });
});
