import { describe, expect, it, vi } from 'vitest';
import { CommandPalette } from './palette.svelte';
import type { PaletteEntry } from './palette-rows';

const entry = (key: string, extra: Partial<PaletteEntry> = {}): PaletteEntry => ({
  key,
  label: key,
  icon: 'arrow',
  group: 'Commands',
  ...extra,
});

function paletteWith(commands: PaletteEntry[], open = vi.fn(() => Promise.resolve())) {
  const palette = new CommandPalette({ open, sources: { commands: () => commands } });
  return { palette, open };
}

describe('the command palette', () => {
  it('opens empty on the All tab and closes again', () => {
    const { palette } = paletteWith([]);
    palette.show();
    palette.setInput('>x');
    palette.setTab('commands');
    palette.close();
    palette.show();
    expect([palette.isOpen, palette.input, palette.tab]).toEqual([true, '', 'all']);
    palette.toggle();
    expect(palette.isOpen).toBe(false);
  });

  it('moves the active row round and starts again at the first after typing', () => {
    const { palette } = paletteWith([entry('one'), entry('two'), entry('three')]);
    palette.show();
    palette.setTab('commands');
    palette.move(-1);
    expect(palette.active).toBe(2);
    palette.move(1);
    expect(palette.active).toBe(0);
    palette.move(1);
    palette.setInput('t');
    expect(palette.rows.map((row) => row.key)).toEqual(['two', 'three']);
    expect(palette.active).toBe(0);
  });

  it('closes before a row runs, and opens a record’s address through the port', async () => {
    const run = vi.fn(() => expect(palette.isOpen).toBe(false));
    const { palette, open } = paletteWith([entry('go', { run }), entry('note', { href: '#/n' })]);
    palette.show();
    palette.setTab('commands');
    await palette.run();
    expect(run).toHaveBeenCalledOnce();
    palette.show();
    palette.setTab('commands');
    await palette.run(1);
    expect(open).toHaveBeenCalledWith('#/n');
    expect(palette.isOpen).toBe(false);
  });

  it('opens again with the message when a row fails, until the input changes', async () => {
    const { palette } = paletteWith([
      entry('fails', {
        run: () => {
          throw new Error('Could not do it');
        },
      }),
    ]);
    palette.show();
    palette.setInput('>fa');
    await palette.run();
    expect([palette.isOpen, palette.input, palette.error]).toEqual([
      true,
      '>fa',
      'Could not do it',
    ]);
    palette.setInput('>fai');
    expect(palette.error).toBe('');
  });

  it('stays open while a row runs', async () => {
    let finish: () => void = () => {};
    const { palette } = paletteWith([
      entry('slow', { run: () => new Promise<void>((done) => (finish = done)) }),
    ]);
    palette.show();
    palette.setTab('commands');
    const running = palette.run();
    expect(palette.busy).toBe(true);
    palette.show();
    expect(palette.close()).toBe(false);
    finish();
    await running;
    expect(palette.busy).toBe(false);
  });
});
