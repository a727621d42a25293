import { describe, expect, it } from 'vitest';
import {
  comboOfPress,
  isApplePlatform,
  keyCapsFor,
  keyText,
  normaliseCombo,
  type KeyPress,
} from './combo';

const press = (key: string, held: Partial<KeyPress> = {}): KeyPress => ({
  key,
  code: '',
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...held,
});

describe('comboOfPress', () => {
  it.each<[string, KeyPress, boolean, string]>([
    ['a letter', press('k'), false, 'k'],
    ['Ctrl on Windows is mod', press('k', { ctrlKey: true }), false, 'mod+k'],
    ['Meta on Windows is not mod', press('k', { metaKey: true }), false, 'k'],
    ['Command on a Mac is mod', press('k', { metaKey: true }), true, 'mod+k'],
    ['Ctrl on a Mac is not mod', press('k', { ctrlKey: true }), true, 'k'],
    [
      'upper case becomes lower',
      press('Z', { ctrlKey: true, shiftKey: true }),
      false,
      'mod+shift+z',
    ],
    [
      'modifiers in fixed order',
      press('F', { ctrlKey: true, altKey: true, shiftKey: true }),
      false,
      'mod+alt+shift+f',
    ],
    ['the space bar', press(' '), false, 'space'],
    ['question mark without shift', press('?', { shiftKey: true }), false, '?'],
    ['shifted punctuation without shift', press('!', { shiftKey: true }), false, '!'],
    ['shifted digit keeps shift', press('1', { shiftKey: true }), false, 'shift+1'],
    ['a named key keeps shift', press('F6', { shiftKey: true }), false, 'shift+f6'],
    ['a letter of another alphabet keeps shift', press('Č', { shiftKey: true }), false, 'shift+č'],
    [
      'punctuation with mod by physical key',
      press(',', { ctrlKey: true, code: 'Comma' }),
      false,
      'mod+comma',
    ],
    [
      'backslash with mod',
      press('\\', { ctrlKey: true, code: 'Backslash' }),
      false,
      'mod+backslash',
    ],
    [
      'layout character with mod',
      press('ž', { ctrlKey: true, code: 'Backslash' }),
      false,
      'mod+backslash',
    ],
    [
      'shifted punctuation with mod keeps shift',
      press('<', { ctrlKey: true, shiftKey: true, code: 'Comma' }),
      false,
      'mod+shift+comma',
    ],
    [
      'punctuation with alt',
      press('[', { altKey: true, code: 'BracketLeft' }),
      false,
      'alt+bracketleft',
    ],
    ['punctuation alone stays a character', press(',', { code: 'Comma' }), false, ','],
    ['escape', press('Escape'), false, 'escape'],
    [
      'arrows with alt and shift',
      press('ArrowUp', { altKey: true, shiftKey: true }),
      false,
      'alt+shift+arrowup',
    ],
  ])('%s', (_name, keyPress, apple, expected) => {
    expect(comboOfPress(keyPress, apple)).toBe(expected);
  });
});

describe('normaliseCombo', () => {
  it.each([
    ['Mod-Shift-z', 'mod+shift+z'],
    ['Mod-,', 'mod+comma'],
    ['Mod-\\', 'mod+backslash'],
    ['Mod-.', 'mod+period'],
    ['Mod-`', 'mod+backquote'],
    ['Mod-Alt-Shift-f', 'mod+alt+shift+f'],
    ['Shift-F6', 'shift+f6'],
    ['F1', 'f1'],
    ['shift+mod+K', 'mod+shift+k'],
    ['alt+shift+mod+x', 'mod+alt+shift+x'],
    ['?', '?'],
    ['shift+?', '?'],
    [',', ','],
    ['g t', 'g t'],
    ['  G   T ', 'g t'],
    ['Escape', 'escape'],
    ['Mod-y', 'mod+y'],
    ['mod+-', 'mod+minus'],
    ['Alt-Shift-ArrowUp', 'alt+shift+arrowup'],
  ])('%s → %s', (written, expected) => {
    expect(normaliseCombo(written)).toBe(expected);
  });

  it('agrees with what the matching key press produces', () => {
    expect(normaliseCombo('Mod-\\')).toBe(
      comboOfPress(press('\\', { ctrlKey: true, code: 'Backslash' }), false),
    );
    expect(normaliseCombo('Mod-,')).toBe(
      comboOfPress(press(',', { metaKey: true, code: 'Comma' }), true),
    );
  });
});

describe('isApplePlatform', () => {
  it.each([
    [{ platform: 'MacIntel' }, true],
    [{ platform: '', userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)' }, true],
    [{ userAgent: 'Mozilla/5.0 (iPad; CPU OS 17_0)' }, true],
    [{ platform: 'Win32', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) Edg/120' }, false],
    [{ platform: 'Linux x86_64' }, false],
    [{}, false],
  ])('%j → %s', (hints, expected) => expect(isApplePlatform(hints)).toBe(expected));
});

describe('keyCapsFor', () => {
  it.each<[string, boolean, string[]]>([
    ['mod+k', false, ['Ctrl', 'K']],
    ['mod+k', true, ['⌘', 'K']],
    ['mod+alt+shift+f', true, ['⌘', '⌥', '⇧', 'F']],
    ['alt+arrowleft', false, ['Alt', '←']],
    ['enter', false, ['↵']],
    ['escape', false, ['esc']],
    ['backspace', false, ['⌫']],
    ['arrowright', false, ['→']],
    ['arrowup', false, ['↑']],
    ['arrowdown', false, ['↓']],
    ['Mod-\\', false, ['Ctrl', '\\']],
    ['mod+bracketleft', false, ['Ctrl', '[']],
    ['mod+bracketright', false, ['Ctrl', ']']],
    ['space', false, ['Space']],
    ['tab', false, ['⇥']],
    ['home', false, ['Home']],
    ['end', false, ['End']],
    ['Mod-,', false, ['Ctrl', 'COMMA']],
    ['g t', false, ['G', 'T']],
    ['f1', false, ['F1']],
  ])('%s (apple %s)', (combo, apple, caps) => expect(keyCapsFor(combo, apple)).toEqual(caps));
});

describe('keyText', () => {
  it.each<[string, boolean, string]>([
    ['Mod-Shift-z', false, 'Ctrl + Shift + Z'],
    ['Mod-Shift-z', true, '⌘ + Shift + Z'],
    ['Mod-Alt-Shift-f', true, '⌘ + ⌥ + Shift + F'],
    ['Mod-Alt-Shift-f', false, 'Ctrl + Alt + Shift + F'],
    ['Mod-\\', false, 'Ctrl + \\'],
    ['Mod-,', false, 'Ctrl + ,'],
    ['F1', false, 'F1'],
    ['Shift-F6', false, 'Shift + F6'],
    ['Mod-Backspace', false, 'Ctrl + Backspace'],
    ['Shift-Tab', false, 'Shift + Tab'],
    ['', false, '—'],
  ])('%s (apple %s) → %s', (key, apple, text) => expect(keyText(key, apple)).toBe(text));
});
