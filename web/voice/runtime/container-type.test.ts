import { describe, expect, it } from 'vitest';
import { chooseRecorderType, containerOf, sniffContainer } from './container-type';

const ascii = (text: string): number[] => [...text].map((char) => char.charCodeAt(0));

describe('sniffContainer', () => {
  it.each([
    [[0x1a, 0x45, 0xdf, 0xa3, 0x9f], 'audio/webm'],
    [[0, 0, 0, 0x1c, ...ascii('ftypM4A ')], 'audio/mp4'],
    [ascii('OggS\0\x02'), 'audio/ogg'],
    [[...ascii('RIFF'), 0, 0, 0, 0, ...ascii('WAVE')], 'audio/wav'],
    [[...ascii('RIFF'), 0, 0, 0, 0, ...ascii('AVI ')], null],
    [[0x1a, 0x45], null],
    [[], null],
  ])('%j is %s', (bytes, type) => {
    expect(sniffContainer(new Uint8Array(bytes))).toBe(type);
  });
});

describe('the recorder type', () => {
  it.each([
    [['audio/webm;codecs=opus', 'audio/mp4'], 'audio/webm;codecs=opus'],
    [['audio/mp4'], 'audio/mp4'],
    [[], ''],
  ])('with %j supported is %j', (supported, type) => {
    expect(chooseRecorderType((candidate) => supported.includes(candidate))).toBe(type);
  });

  it.each([
    ['audio/mp4; codecs=mp4a.40.2', 'audio/mp4'],
    ['Audio/WebM;codecs=opus', 'audio/webm'],
    ['', 'audio/webm'],
  ])('%j is stored as %s', (type, container) => {
    expect(containerOf(type, 'audio/webm')).toBe(container);
  });
});
