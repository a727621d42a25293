// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { startKeys } from '../../runtime/index';
import { loadQuickParser, type TodoPorts } from '../../todos/index';
import { calendarWorkspace, NOW, TODAY, todo } from '../testing/workspace';
import TodoLane from './TodoLane.svelte';

// The lane's rows with the keyboard: one tab stop, J and K move it, D ticks, Enter and E open the todo, the
// menu keys open the todo's menus, and a press on a row offers its todo to the grid's drag.

// The quick-add field loads its parser when it mounts; loading it first keeps that load from outliving a test.
beforeAll(() => loadQuickParser());

let stopKeys: () => void = () => undefined;
beforeEach(() => {
  stopKeys = startKeys();
});
afterEach(() => {
  stopKeys();
  cleanup();
});

const TOMORROW = '2026-03-06';

function setUp(opened: string | null = null, phone = false) {
  const records = calendarWorkspace([
    todo('a', 'Call the bank', { task: { status: 'todo', done: null, day: TODAY } }),
    todo('b', 'Buy stamps', { task: { status: 'todo', done: null, day: TODAY } }),
    todo('c', 'Sort receipts', { task: { status: 'todo', done: null } }),
    todo('d', 'Paint the fence', { task: { status: 'todo', done: null, day: TOMORROW } }),
  ]);
  const ports = {
    model: { state: records, today: TODAY, now: NOW, phone },
    dispatch: vi.fn<TodoPorts['dispatch']>(() => Promise.resolve(null)),
    dispatchMany: vi.fn<TodoPorts['dispatchMany']>(() => Promise.resolve(null)),
    openSheet: vi.fn<TodoPorts['openSheet']>(),
    openMenu: vi.fn<TodoPorts['openMenu']>(),
    go: vi.fn<TodoPorts['go']>(),
    wait: vi.fn<TodoPorts['wait']>(() => Promise.resolve()),
    deleteRecord: vi.fn<TodoPorts['deleteRecord']>(() => Promise.resolve(true)),
  } satisfies TodoPorts;
  const props = {
    records,
    today: TODAY,
    context: null,
    showDone: false,
    placeholder: 'Add a todo…',
    day: null,
    dispatch: vi.fn(() => Promise.resolve(null)),
    dropping: false,
    onopen: vi.fn<(id: string) => void>(),
    ontoggle: vi.fn<(id: string) => void>(),
    ondragtodo: vi.fn<(event: PointerEvent, id: string) => void>(),
    onfilter: vi.fn(),
    ontoggledone: vi.fn(),
    ports,
    pick: vi.fn(),
    opened,
  };
  render(TodoLane, { props });
  const lane = screen.getByRole('complementary', { name: 'Todos' });
  const row = (text: string): HTMLElement => within(lane).getByRole('listitem', { name: text });
  return { props, ports, lane, row };
}

const settle = async (): Promise<void> => {
  for (let i = 0; i < 4; i += 1) await tick();
};

/** The elements of the lane's rows that Tab stops at. */
const rowTabStops = (lane: HTMLElement): Element[] =>
  [...lane.querySelectorAll('ul [tabindex], ul a, ul button')].filter(
    (element) => element.getAttribute('tabindex') !== '-1',
  );

describe('the todo lane with the keyboard', () => {
  it('keeps one row and its controls in the tab order, and moves it with J, K and the arrows', async () => {
    const { lane, row } = setUp();
    const stops = (): Element[] => rowTabStops(lane);
    // Today's todos come first, then the undated one and tomorrow's.
    expect(stops()[0]).toBe(row('Call the bank'));
    expect(stops().every((element) => row('Call the bank').contains(element))).toBe(true);

    row('Call the bank').focus();
    for (const [key, text] of [
      ['j', 'Buy stamps'],
      ['ArrowDown', 'Sort receipts'],
      ['j', 'Paint the fence'],
      ['j', 'Paint the fence'],
      ['k', 'Sort receipts'],
      ['ArrowUp', 'Buy stamps'],
    ] as const) {
      await fireEvent.keyDown(document.activeElement ?? document.body, { key });
      await settle();
      expect(document.activeElement).toBe(row(text));
    }
    expect(stops()[0]).toBe(row('Buy stamps'));
    expect(stops().every((element) => row('Buy stamps').contains(element))).toBe(true);
  });

  it.each([
    ['Enter', 'onopen'],
    ['e', 'onopen'],
    ['d', 'ontoggle'],
    ['x', 'ontoggle'],
  ] as const)('%s on a focused row calls %s with its todo', async (key, handler) => {
    const { props, row } = setUp();
    row('Sort receipts').focus();
    await fireEvent.keyDown(row('Sort receipts'), { key });
    expect(props[handler]).toHaveBeenCalledWith('todo:c');
  });

  it('leaves keys on a row control to the control', async () => {
    const { props, row } = setUp();
    const check = within(row('Buy stamps')).getByRole('checkbox', { name: 'Done' });
    check.focus();
    await fireEvent.keyDown(check, { key: 'Enter' });
    await fireEvent.keyDown(check, { key: 'd' });
    expect(props.onopen).not.toHaveBeenCalled();
    expect(props.ontoggle).not.toHaveBeenCalled();
  });

  it.each([
    ['.', 'Todo', false],
    ['F10', 'Todo', true],
    ['ContextMenu', 'Todo', false],
    ['h', 'Snooze', false],
  ] as const)('%s opens the menu "%s" at the row', async (key, label, shiftKey) => {
    const { ports, row } = setUp();
    row('Call the bank').focus();
    await fireEvent.keyDown(row('Call the bank'), { key, shiftKey });
    expect(ports.openMenu).toHaveBeenCalledWith(row('Call the bank'), expect.anything(), {
      label,
    });
  });

  it('deletes with Mod+Backspace and hands the focus to the next row', async () => {
    const { ports, row } = setUp();
    row('Call the bank').focus();
    await fireEvent.keyDown(row('Call the bank'), { key: 'Backspace', ctrlKey: true });
    await settle();
    expect(ports.deleteRecord).toHaveBeenCalledWith('todo:a');
    expect(document.activeElement).toBe(row('Buy stamps'));
  });

  it('offers a press on a row to the drag, but not a press on its check', async () => {
    const { props, row } = setUp();
    await fireEvent.pointerDown(row('Paint the fence').querySelector('.text') ?? document.body);
    expect(props.ondragtodo).toHaveBeenCalledWith(expect.anything(), 'todo:d');
    await fireEvent.pointerDown(within(row('Buy stamps')).getByRole('checkbox'));
    expect(props.ondragtodo).toHaveBeenCalledTimes(1);
  });

  it('opens the todo the page was opened for, with its row the tab stop', async () => {
    const { props, lane, row } = setUp('d');
    await settle();
    expect(props.onopen).toHaveBeenCalledWith('todo:d');
    expect(rowTabStops(lane)[0]).toBe(row('Paint the fence'));
  });
});

describe('the todo lane on a phone', () => {
  const touch = { pointerType: 'touch', pointerId: 1 };
  async function swipe(row: HTMLElement, toX: number): Promise<void> {
    await fireEvent.pointerDown(row, { ...touch, clientX: 100, clientY: 100 });
    await fireEvent.pointerMove(row, { ...touch, clientX: toX, clientY: 102 });
    await fireEvent.pointerUp(row, { ...touch, clientX: toX, clientY: 102 });
  }

  it('ticks a todo swiped right and snoozes one swiped left to tomorrow 09:00', async () => {
    const { props, ports, row } = setUp(null, true);
    await swipe(row('Call the bank'), 200);
    expect(props.ontoggle).toHaveBeenCalledWith('todo:a');
    await swipe(row('Buy stamps'), 10);
    expect(ports.dispatch).toHaveBeenCalledWith('todo.snooze', {
      id: 'todo:b',
      until: '2026-03-06T09:00:00',
    });
    expect(props.ondragtodo).not.toHaveBeenCalled();
  });

  it('leaves a short swipe alone and does not open the row on the click after it', async () => {
    const { props, ports, row } = setUp(null, true);
    await swipe(row('Call the bank'), 150);
    await fireEvent.click(row('Call the bank'));
    expect(props.ontoggle).not.toHaveBeenCalled();
    expect(ports.dispatch).not.toHaveBeenCalled();
    expect(props.onopen).not.toHaveBeenCalled();
  });

  it('opens the todo menu on a long press', async () => {
    vi.useFakeTimers();
    try {
      const { ports, row } = setUp(null, true);
      await fireEvent.pointerDown(row('Sort receipts'), { ...touch, clientX: 100, clientY: 100 });
      vi.advanceTimersByTime(400);
      expect(ports.openMenu).toHaveBeenCalledWith(row('Sort receipts'), expect.anything(), {
        label: 'Todo',
      });
    } finally {
      vi.useRealTimers();
    }
  });
});
