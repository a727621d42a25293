// Loaded into a plain page in Chromium by the todos benchmark: the todos page's Today view over a workspace of
// open todos made here, whose changes run through the real operations in memory, against plain elements for the
// same grouped rows. Every figure is measured inside the page and includes the layout the change forces.
import '../../records/zod';
import '../../assets/styles/global.css';
import { flushSync, mount, unmount } from 'svelte';
import {
  addDays,
  baselineRecords,
  buildState,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { execOp } from '../../records/ops/index';
import { place, project, todo } from '../../records/testing/fixtures';
import { workspace } from '../../runtime/index';
import '../../todos/ops/index';
import type { PagePorts } from '../../todos/page/page-ports';
import TodosPage from '../../todos/page/TodosPage.svelte';

export const SEARCH = 'call 1';
const PROJECTS = ['Garden', 'Roof', 'Books', 'Tax return', 'Kitchen'];
const WORDS = ['Call', 'Pay', 'Fix', 'Buy', 'Water', 'Send', 'Plan', 'Review'];

let todos: StoredRecord[] = [];
let calls = 0;

const today = (): string => workspace.today;

function apply(state: WorkspaceState, op: string, args: Readonly<Record<string, unknown>>) {
  calls += 1;
  const actor = { who: 'tamsel', device: 'probe' };
  const at = workspace.now;
  const outcome = execOp(
    state,
    { opId: `probe-call-${String(calls)}`, op, args, at, actor },
    { now: at, actor, journal: () => undefined },
  );
  workspace.replaceState(outcome.state);
  return outcome.result;
}

const prefs = new Map<string, unknown>();
const ports: PagePorts = {
  model: workspace,
  dispatch: (op, args) => Promise.resolve(apply(workspace.state, op, args)),
  dispatchMany: (steps) => {
    let result = null;
    for (const step of steps) result = apply(workspace.state, step.op, step.args ?? {});
    return Promise.resolve(result);
  },
  openSheet: () => undefined,
  openMenu: () => undefined,
  go: () => undefined,
  // The check's deliberate hold is a wait, not work: it ends at once here.
  wait: () => Promise.resolve(),
  deleteRecord: () => Promise.resolve(false),
  pref: { get: (key) => prefs.get(key), set: (key, value) => void prefs.set(key, value) },
  openPicker: () => undefined,
  confirm: () => Promise.resolve({ ok: false }),
  setQuery: () => undefined,
  onFlush: () => () => undefined,
  toast: () => undefined,
  publishActions: () => () => undefined,
  openWhen: () => undefined,
  online: () => true,
};

/**
 * Replaces the workspace with `count` open todos, every one in the Today view: days from twenty days ago to today,
 * a third filed under one of five projects, every tenth with a deadline.
 */
function fill(count: number): void {
  const contexts = [
    ...PROJECTS.map((title, index) => project(`p${String(index)}`, title)),
    place('home', 'Home'),
  ];
  todos = Array.from({ length: count }, (_, index) => {
    const day = addDays(today(), -(index % 21));
    return todo(
      `bench${String(index).padStart(5, '0')}`,
      `${WORDS[index % WORDS.length] ?? ''} ${String(index)}`,
      {
        task: {
          status: index % 7 === 0 ? 'doing' : 'todo',
          done: null,
          day,
          ...(index % 10 === 0 ? { deadline: addDays(day, 3) } : {}),
        },
        ...(index % 3 === 0
          ? { links: { project: `project:p${String(index % PROJECTS.length)}` } }
          : {}),
      },
    );
  });
  workspace.replaceState(buildState([...baselineRecords(), ...contexts, ...todos], [], 7));
}

/** A box the size of the workspace's reading surface, scrolling like it. */
function surface(): HTMLElement {
  const box = document.createElement('div');
  box.style.cssText = 'width:1240px;height:900px;overflow:auto';
  document.getElementById('app')!.append(box);
  return box;
}

/** Reading a size makes the browser lay the change out now, so a figure holds style and layout too. */
const settle = (target: HTMLElement): number =>
  target.getBoundingClientRect().height + target.scrollHeight;

interface Mounted {
  readonly target: HTMLElement;
  readonly view: ReturnType<typeof mount>;
}

function paintPage(): Mounted {
  const target = surface();
  const view = mount(TodosPage, {
    target,
    props: { params: { view: 'today' }, query: new URLSearchParams(), ports },
  });
  flushSync();
  settle(target);
  if (!target.querySelector('[data-todo]')) throw new Error('the todos page painted no rows');
  return { target, view };
}

function removePage({ target, view }: Mounted): void {
  void unmount(view);
  target.remove();
}

const WHEN_LABELS = new Map<number, string>();
const dayLabel = (offset: number): string => {
  let label = WHEN_LABELS.get(offset);
  if (label === undefined) {
    label = offset === 0 ? 'Today' : `${String(-offset)} days ago`;
    WHEN_LABELS.set(offset, label);
  }
  return label;
};

/**
 * The open todos of the Today view as plain elements, grouped as the page groups them (overdue, then today) and
 * in the same order, each row with what a list row shows: the check button, the text, the project, the day, the
 * deadline and a "More" button.
 */
function plainRows(search: string, without?: string): number {
  const target = surface();
  const start = performance.now();
  const wanted = search.toLowerCase();
  const state = workspace.state;
  const rows = todos.filter((rec) => {
    const task = rec['task'] as { day: string };
    return (
      rec.id !== without && task.day <= today() && String(rec.title).toLowerCase().includes(wanted)
    );
  });
  const day = (rec: StoredRecord): string => (rec['task'] as { day: string }).day;
  rows.sort((a, b) => day(a).localeCompare(day(b)) || a.id.localeCompare(b.id));
  const groups = [
    { label: 'Overdue', rows: rows.filter((rec) => day(rec) < today()) },
    { label: 'Today', rows: rows.filter((rec) => day(rec) === today()) },
  ];
  for (const group of groups) {
    const section = document.createElement('section');
    const heading = document.createElement('h2');
    heading.textContent = `${group.label} ${String(group.rows.length)}`;
    const list = document.createElement('ul');
    for (const rec of group.rows) {
      const task = rec['task'] as { day: string; deadline?: string };
      const item = document.createElement('li');
      const check = document.createElement('button');
      check.type = 'button';
      check.setAttribute('aria-label', 'Done');
      const text = document.createElement('span');
      text.textContent = String(rec.title);
      item.append(check, text);
      const projectId = (rec['links'] as { project?: string } | undefined)?.project;
      if (projectId) {
        const chip = document.createElement('a');
        chip.href = '#/todos';
        chip.textContent = String(state.recs.get(projectId)?.title ?? '');
        item.append(chip);
      }
      const when = document.createElement('span');
      when.textContent = dayLabel(
        Math.round((Date.parse(task.day) - Date.parse(today())) / 86_400_000),
      );
      item.append(when);
      if (task.deadline) {
        const flag = document.createElement('span');
        flag.textContent = task.deadline;
        item.append(flag);
      }
      const more = document.createElement('button');
      more.type = 'button';
      more.setAttribute('aria-label', 'More');
      item.append(more);
      list.append(item);
    }
    section.append(heading, list);
    target.append(section);
  }
  settle(target);
  const elapsed = performance.now() - start;
  target.remove();
  return elapsed;
}

function firstPaint(): number {
  const start = performance.now();
  const mounted = paintPage();
  const elapsed = performance.now() - start;
  removePage(mounted);
  return elapsed;
}

/** The last letter of the search typed, and Enter, which applies the search at once (typing alone waits 80 ms). */
function keystroke(): number {
  const mounted = paintPage();
  mounted.target.querySelector<HTMLButtonElement>('button[aria-label="Search"]')!.click();
  flushSync();
  const field = mounted.target.querySelector<HTMLInputElement>('input[type="search"]')!;
  const start = performance.now();
  field.value = SEARCH;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  flushSync();
  settle(mounted.target);
  const elapsed = performance.now() - start;
  const shown = mounted.target.querySelectorAll('[data-todo]').length;
  removePage(mounted);
  if (shown === 0 || shown >= todos.length) throw new Error('the search did not narrow the list');
  return elapsed;
}

/** A click on a row's check until the completed row has left the repainted list; the workspace is then refilled. */
async function completion(): Promise<number> {
  const mounted = paintPage();
  const row = mounted.target.querySelector<HTMLElement>('[data-todo]')!;
  const id = row.dataset['todo'];
  const check = row.querySelector<HTMLButtonElement>('button')!;
  const start = performance.now();
  check.click();
  flushSync();
  settle(mounted.target);
  const elapsed = performance.now() - start;
  const gone = !mounted.target.querySelector(`[data-todo="${id ?? ''}"]`);
  // The row's own hold (ended at once here) settles after the click; let it finish before the page goes.
  await Promise.resolve();
  removePage(mounted);
  fill(todos.length);
  if (!gone) throw new Error('the completed row is still listed');
  return elapsed;
}

/** The todo a completion removes: the first row of the first group. */
function firstRowId(): string {
  const mounted = paintPage();
  const id = mounted.target.querySelector<HTMLElement>('[data-todo]')?.dataset['todo'] ?? '';
  removePage(mounted);
  return id;
}

function rowsInPage(): number {
  const mounted = paintPage();
  const count = mounted.target.querySelectorAll('[data-todo]').length;
  removePage(mounted);
  return count;
}

export const todosProbe = {
  fill,
  firstPaint,
  keystroke,
  completion,
  rowsInPage,
  plainPaint: () => plainRows(''),
  plainSearch: () => plainRows(SEARCH),
  plainCompletion: () => plainRows('', firstRowId()),
};
export type TodosProbe = typeof todosProbe;

(globalThis as unknown as { todosProbe: TodosProbe }).todosProbe = todosProbe;
document.documentElement.dataset['probe'] = 'ready';
