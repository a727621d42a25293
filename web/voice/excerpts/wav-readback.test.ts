import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { writeWav } from './index';

// Files the exporter writes, read back by programs that share no code with it: soxi (sox) for the format and
// the frame count, exiftool for the RIFF comment, which sox's reader skips.

function tool(name: string): boolean {
  try {
    execFileSync('sh', ['-c', `command -v ${name}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

const present = tool('soxi') && tool('exiftool');
if (!present && process.env.CI)
  throw new Error('soxi and exiftool are needed here; scripts/ensure-deps.sh installs them');
if (!present) console.warn('Skipping the WAV read-back: install sox and libimage-exiftool-perl');

const dir = mkdtempSync(join(tmpdir(), 'wav-readback-'));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

const soxi = (flag: string, file: string): string =>
  execFileSync('soxi', [flag, file], { encoding: 'utf8' }).trim();
const comment = (file: string): string =>
  execFileSync('exiftool', ['-s3', '-charset', 'RIFF=UTF8', '-RIFF:Comment', file], {
    encoding: 'utf8',
  }).trim();

const tone = (length: number, rate: number) =>
  Float32Array.from({ length }, (_, i) => Math.sin((2 * Math.PI * 440 * i) / rate) * 0.5);

describe.skipIf(!present)('a written WAV read back by sox and exiftool', () => {
  it.each([
    ['mono 8 kHz, even comment field', [tone(8000, 8000)], 8000, 0.25, 0.75, 'one', 4000],
    [
      'stereo 48 kHz, odd comment field',
      [tone(48000, 48000), tone(48000, 48000)],
      48000,
      0,
      1,
      'Sorn Voice source item:01j; range 0-1000 ms; Uvod – č',
      48000,
    ],
    [
      'stereo 44.1 kHz, a partial frame',
      [tone(4410, 44100), tone(4410, 44100)],
      44100,
      0.01,
      0.0505,
      'x',
      1787,
    ],
  ])('%s', (name, channels, rate, start, end, text, frames) => {
    const file = join(dir, `${name.replace(/\W+/g, '-')}.wav`);
    writeFileSync(file, writeWav(channels, rate, start, end, text));
    expect({
      channels: soxi('-c', file),
      rate: soxi('-r', file),
      frames: soxi('-s', file),
      bits: soxi('-b', file),
      comment: comment(file),
    }).toEqual({
      channels: String(channels.length),
      rate: String(rate),
      frames: String(frames),
      bits: '16',
      comment: text,
    });
  });
});
