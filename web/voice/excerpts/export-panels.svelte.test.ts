import { describe, expect, it } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import { CommentsExportPanel } from './comments-export-panel.svelte';
import { ExcerptsPanel, type ExcerptsPanelPorts } from './excerpts-panel.svelte';

const ID = 'item:01j0000000000000000000000f';
const UUID = '00000000-0000-4000-8000-000000000001';
const RANGE = { id: '00000000-0000-4000-8000-000000000009', label: 'Intro', start: 0, end: 1000 };

const recording = (extra: Record<string, unknown> = {}): StoredRecord =>
  ({
    id: ID,
    type: 'item',
    slug: 'memo',
    title: 'Memo',
    aliases: [],
    archived: null,
    body: { folder: 'folder:voice-memos' },
    audio: { kind: 'memo', started: '2026-03-05T14:07:09', ms: 4000, segments: [], marks: [] },
    ...extra,
  }) as StoredRecord;

function excerpts(options: { refusal?: string | null; record?: StoredRecord } = {}) {
  const calls: { op: string; args: Readonly<Record<string, unknown>> }[] = [];
  const downloads: { blob: Blob; name: string }[] = [];
  let release: () => void = () => undefined;
  const ports: ExcerptsPanelPorts = {
    record: () => options.record ?? recording({ vanduExcerpts: [RANGE] }),
    dispatch: (op, args) => {
      calls.push({ op, args });
      return Promise.resolve(options.refusal ?? null);
    },
    flush: () => Promise.resolve(),
    decode: () =>
      new Promise((done) => {
        release = () => done({ channels: [new Float32Array(48_000)] });
      }),
    download: (blob, name) => {
      downloads.push({ blob, name });
      return Promise.resolve();
    },
    player: {
      id: ID,
      ready: true,
      pieces: [{ ms: 4000, from: 0, blob: new Blob([new Uint8Array(8)]) }],
      seek: () => undefined,
    },
    uuid: () => UUID,
  };
  return { panel: new ExcerptsPanel(ports), calls, downloads, decoded: () => release() };
}

const settle = () => new Promise((done) => setTimeout(done, 0));

describe('the excerpts panel', () => {
  it('saves a new range after the stored ones, naming the stored list, and clears the name', async () => {
    const { panel, calls } = excerpts();
    expect(panel.canSave(false)).toBe(false);
    panel.setName('  Harbour ');
    panel.setStart(1.0004);
    panel.setEnd(2.5);
    expect([panel.canSave(false), panel.canSave(true)]).toEqual([true, false]);
    await panel.save();
    expect(calls).toEqual([
      {
        op: 'voice.excerpts.set',
        args: {
          id: ID,
          expected: JSON.stringify([RANGE]),
          excerpts: [RANGE, { id: UUID, label: 'Harbour', start: 1000, end: 2500 }],
        },
      },
    ]);
    expect([panel.name, panel.error]).toEqual(['', '']);
  });

  it('shows a refusal and keeps the name', async () => {
    const { panel } = excerpts({ refusal: 'Excerpt extends beyond the recording' });
    panel.setName('Harbour');
    await panel.save();
    expect([panel.name, panel.error]).toEqual(['Harbour', 'Excerpt extends beyond the recording']);
  });

  it('removes one range', async () => {
    const { panel, calls } = excerpts();
    await panel.remove(RANGE);
    expect(calls[0]?.args.excerpts).toEqual([]);
  });

  it('downloads only once acknowledged, then asks again', async () => {
    const { panel, downloads, decoded } = excerpts();
    await panel.download(RANGE, ID);
    expect(downloads).toEqual([]);
    panel.acknowledge(true);
    const running = panel.download(RANGE, ID);
    await settle();
    expect([panel.busy, panel.decoding]).toEqual([true, true]);
    decoded();
    await running;
    expect(downloads.map((each) => [each.name, each.blob.type])).toEqual([
      ['sorn-voice-excerpt.wav', 'audio/wav'],
    ]);
    expect([panel.busy, panel.decoding, panel.acknowledged]).toEqual([false, false, false]);
  });

  it('shows why an export is refused and offers nothing', async () => {
    const { panel, downloads } = excerpts();
    panel.acknowledge(true);
    await panel.download({ ...RANGE, end: 1000 }, 'item:another');
    expect(panel.error).toMatch(/^Local excerpt export supports complete playable recordings/);
    expect([downloads, panel.acknowledged]).toEqual([[], true]);
  });

  it('drops a download still decoding when the panel goes away', async () => {
    const { panel, downloads, decoded } = excerpts();
    panel.acknowledge(true);
    const running = panel.download(RANGE, ID);
    await settle();
    panel.dispose();
    decoded();
    await running;
    expect([downloads, panel.error]).toEqual([[], '']);
  });
});

describe('the comments export panel', () => {
  function exports(records: StoredRecord[]) {
    const downloads: { blob: Blob; name: string }[] = [];
    const state = buildState(records, [[ID, '[0:01] a < b\n']], 1);
    const panel = new CommentsExportPanel({
      state: () => state,
      flush: () => Promise.resolve(),
      download: (blob, name) => {
        downloads.push({ blob, name });
        return Promise.resolve();
      },
    });
    return { panel, downloads };
  }

  it('downloads the chosen format once acknowledged and unticks the box', async () => {
    const { panel, downloads } = exports([recording()]);
    panel.setFormat('json');
    expect(panel.canDownload(false)).toBe(false);
    panel.acknowledge(true);
    expect([panel.canDownload(false), panel.canDownload(true)]).toEqual([true, false]);
    await panel.download(ID);
    expect(downloads.map((each) => [each.name, each.blob.type])).toEqual([
      ['sorn-voice-comments.json', 'application/json'],
    ]);
    expect(JSON.parse(await downloads[0]!.blob.text())).toMatchObject({
      recording: ID,
      comments: [{ milliseconds: 1000, timestamp: '0:01', text: 'a < b' }],
    });
    expect(panel.acknowledged).toBe(false);
    panel.acknowledge(true);
    panel.setFormat('markdown');
    await panel.download(ID);
    expect(downloads[1]?.name).toBe('sorn-voice-comments.md');
    expect(downloads[1]?.blob.type).toBe('text/markdown;charset=utf-8');
  });

  it('says the recording is gone, and that unsaved comments are kept', async () => {
    const { panel, downloads } = exports([]);
    panel.acknowledge(true);
    await panel.download(ID);
    expect(panel.error).toBe('Recording no longer exists Any unsaved comment remains recoverable.');
    expect(downloads).toEqual([]);
  });
});
