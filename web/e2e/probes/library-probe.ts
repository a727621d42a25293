// Loaded into a plain page in Chromium by the library's benchmark: the recordings library over a workspace of
// recordings made here, in a sidebar-sized box, against plain elements for the same sorted rows. Every figure is
// measured inside the page and includes the layout the change forces.
import { flushSync, mount, unmount } from 'svelte';
import { baselineRecords, buildState, type StoredRecord } from '../../records/index';
import { menus, workspace } from '../../runtime/index';
import VoiceLibrary from '../../voice/library/VoiceLibrary.svelte';
import { recording } from '../../voice/library/testing/recordings';

export const SEARCH = 'memo 1';

let recordings: StoredRecord[] = [];

/** Replaces the workspace with `count` recordings (titles "Memo <n>", starts spread over a year). */
function fill(count: number): void {
  recordings = Array.from({ length: count }, (_, index) =>
    recording(`bench${String(index).padStart(5, '0')}`, `Memo ${String(index)}`, {
      started: `2026-${String(1 + (index % 12)).padStart(2, '0')}-${String(1 + (index % 28)).padStart(2, '0')}T09:${String(index % 60).padStart(2, '0')}:00`,
      ms: 1000 + ((index * 7919) % 600_000),
      marks: index % 5,
    }),
  );
  workspace.replaceState(buildState([...baselineRecords(), ...recordings], [], 7));
}

/** A box the size of the workspace's sidebar, scrolling like it. */
function sidebar(): HTMLElement {
  const box = document.createElement('div');
  box.style.cssText = 'width:240px;height:800px;overflow:auto;display:flex;flex-direction:column';
  const body = document.createElement('div');
  body.style.cssText = 'flex:1 1 auto;min-height:0;overflow:auto';
  box.append(body);
  document.getElementById('app')!.append(box);
  return body;
}

/** Reading a size makes the browser lay the change out now, so a figure holds style and layout too. */
const settle = (target: HTMLElement): number => target.getBoundingClientRect().height;

interface Mounted {
  readonly target: HTMLElement;
  readonly view: ReturnType<typeof mount>;
}

function paintLibrary(): Mounted {
  const target = sidebar();
  const view = mount(VoiceLibrary, { target, props: { mode: 'recordings', controls: null } });
  flushSync();
  settle(target);
  if (!target.querySelector('a[data-row]')) throw new Error('the library painted no rows');
  return { target, view };
}

function removeLibrary({ target, view }: Mounted): void {
  void unmount(view);
  target.parentElement?.remove();
}

const titleOf = (record: StoredRecord): string => String(record.title);
const audioOf = (record: StoredRecord): { started: string; ms: number } =>
  record['audio'] as { started: string; ms: number };
const collator = new Intl.Collator('sl', { numeric: true, sensitivity: 'base' });
const newest = (a: StoredRecord, b: StoredRecord): number =>
  audioOf(b).started.localeCompare(audioOf(a).started) || a.id.localeCompare(b.id);
const byTitle = (a: StoredRecord, b: StoredRecord): number =>
  collator.compare(titleOf(a), titleOf(b)) || newest(a, b);

/**
 * Every matching recording as plain elements, sorted, with what a library row shows: the link with title and
 * start, the duration, the kind and an actions button.
 */
function plainRows(compare: (a: StoredRecord, b: StoredRecord) => number, search: string): number {
  const target = sidebar();
  const start = performance.now();
  const wanted = search.toLowerCase();
  const list = document.createElement('ul');
  for (const record of recordings
    .filter((entry) => titleOf(entry).toLowerCase().includes(wanted))
    .sort(compare)) {
    const audio = audioOf(record);
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = `#/notes/${record.slug}`;
    const title = document.createElement('span');
    title.textContent = titleOf(record);
    const when = document.createElement('span');
    when.textContent = `${audio.started.slice(0, 10)} · ${audio.started.slice(11, 16)}`;
    link.append(title, when);
    const facts = document.createElement('span');
    facts.textContent = `${String(Math.floor(audio.ms / 60_000))}:00 Voice memo`;
    const actions = document.createElement('button');
    actions.type = 'button';
    actions.setAttribute('aria-label', `Actions for ${titleOf(record)}`);
    item.append(link, facts, actions);
    list.append(item);
  }
  target.append(list);
  settle(target);
  const elapsed = performance.now() - start;
  target.parentElement?.remove();
  return elapsed;
}

function firstPaint(): number {
  const start = performance.now();
  const mounted = paintLibrary();
  const elapsed = performance.now() - start;
  removeLibrary(mounted);
  return elapsed;
}

function keystroke(): number {
  const mounted = paintLibrary();
  const field = mounted.target.querySelector<HTMLInputElement>('input[type="search"]')!;
  const start = performance.now();
  field.value = SEARCH;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  flushSync();
  settle(mounted.target);
  const elapsed = performance.now() - start;
  removeLibrary(mounted);
  return elapsed;
}

function sortChange(): number {
  const mounted = paintLibrary();
  mounted.target.querySelector<HTMLButtonElement>('button[aria-label="Sort recordings"]')!.click();
  const item = menus.current?.items.find((entry) => entry.id === 'title');
  menus.close({ refocus: false });
  if (!item?.run) throw new Error('no sort menu');
  const start = performance.now();
  void item.run();
  flushSync();
  settle(mounted.target);
  const elapsed = performance.now() - start;
  removeLibrary(mounted);
  return elapsed;
}

/** How many rows the library puts in the page for the whole list. */
function rowsInPage(): number {
  const mounted = paintLibrary();
  const count = mounted.target.querySelectorAll('a[data-row]').length;
  removeLibrary(mounted);
  return count;
}

export const libraryProbe = {
  fill,
  firstPaint,
  keystroke,
  sortChange,
  rowsInPage,
  plainPaint: () => plainRows(newest, ''),
  plainSearch: () => plainRows(newest, SEARCH),
  plainSort: () => plainRows(byTitle, ''),
};
export type LibraryProbe = typeof libraryProbe;

(globalThis as unknown as { libraryProbe: LibraryProbe }).libraryProbe = libraryProbe;
document.documentElement.dataset['probe'] = 'ready';
