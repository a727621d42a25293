// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { closeTopLayer } from '../layers/layers.svelte';
import { ManualTimers } from '../testing/fake-timers';
import TooltipHost from './TooltipHost.svelte';
import { tooltip, TooltipStore } from './tooltips.svelte';

let timers: ManualTimers;
let hover: boolean;
let store: TooltipStore;
const buttons: HTMLButtonElement[] = [];
const actions: { destroy(): void }[] = [];

function button(label: string, value: Parameters<typeof tooltip>[1]): HTMLButtonElement {
  const element = document.createElement('button');
  element.textContent = label;
  document.body.append(element);
  buttons.push(element);
  actions.push(tooltip(element, value, store));
  return element;
}

beforeEach(() => {
  timers = new ManualTimers();
  hover = true;
  store = new TooltipStore(timers, () => hover);
  render(TooltipHost, { props: { store } });
});

afterEach(() => {
  for (const action of actions.splice(0)) action.destroy();
  for (const element of buttons.splice(0)) element.remove();
  cleanup();
});

const tip = (): HTMLElement | null => document.getElementById('orbo-tooltip');

describe('tooltips', () => {
  it('show after 500 ms of hover, with key caps, and describe their element', async () => {
    const back = button('Back', { text: 'Back', kbd: 'alt+arrowleft' });
    await fireEvent.pointerEnter(back);
    timers.advance(499);
    flushSync();
    expect(tip()).toBeNull();
    timers.advance(1);
    flushSync();
    expect(screen.getByRole('tooltip').textContent).toContain('Back');
    expect(tip()?.querySelectorAll('kbd')).toHaveLength(2);
    expect(back.getAttribute('aria-describedby')).toBe('orbo-tooltip');
    await fireEvent.pointerLeave(back);
    expect(tip()).toBeNull();
    expect(back.hasAttribute('aria-describedby')).toBe(false);
  });

  it('show at once when another closed less than 300 ms ago', async () => {
    const first = button('One', 'First');
    const second = button('Two', 'Second');
    await fireEvent.focus(first);
    timers.advance(500);
    await fireEvent.blur(first);
    timers.advance(299);
    await fireEvent.pointerEnter(second);
    flushSync();
    expect(tip()?.textContent).toContain('Second');
    await fireEvent.pointerDown(second);
    timers.advance(300);
    await fireEvent.pointerEnter(first);
    flushSync();
    expect(tip()).toBeNull();
  });

  it('never show on a device without hover, nor for null', async () => {
    hover = false;
    const plain = button('Plain', 'Text');
    await fireEvent.pointerEnter(plain);
    timers.advance(1000);
    hover = true;
    const none = button('None', null);
    await fireEvent.pointerEnter(none);
    timers.advance(1000);
    flushSync();
    expect(tip()).toBeNull();
  });

  it('is the top layer while shown: Escape hides it first', async () => {
    const element = button('One', 'First');
    await fireEvent.focus(element);
    timers.advance(500);
    flushSync();
    expect(closeTopLayer()).toBe(true);
    flushSync();
    expect(tip()).toBeNull();
  });
});
