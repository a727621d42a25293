// The entry of the typing probe page (benchmarks only): the body editor and a plain text field holding the same
// long note, each timing every key from its event to the first paint after it, and a timed parse and render of a
// longer note.
import '../../records/zod';
import '../../assets/styles/global.css';
import { flushSync, mount, unmount } from 'svelte';
import { DraftRegistry } from '../../notes/drafts/draft-registry.svelte';
import BodyEditor from '../../notes/editor/BodyEditor.svelte';
import { sampleNote } from '../../notes/markdown/testing/sample-note';
import Markdown from '../../notes/render/Markdown.svelte';

export type Field = 'editor' | 'plain';

export interface TypingProbe {
  /** Puts the body editor into its edit view, caret at the end. */
  startEditing(): Promise<void>;
  /** Forgets the timings taken so far. */
  reset(): void;
  /** Milliseconds from each key's event to the paint after it, per field. */
  samples(field: Field): number[];
  /** Parses and renders a note of that many characters and waits for its paint; answers the milliseconds. */
  render(chars: number): Promise<number>;
}

const NOTE_CHARS = 100_000;
const afterPaint = (): Promise<number> =>
  new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0)),
  );

const app = document.getElementById('app');
if (app) {
  const timings: Record<Field, number[]> = { editor: [], plain: [] };
  const time = (field: Field) => (event: Event) => {
    const start = event.timeStamp;
    void afterPaint().then((end) => timings[field].push(end - start));
  };

  const text = sampleNote(NOTE_CHARS);
  const plain = document.createElement('textarea');
  plain.setAttribute('aria-label', 'Plain');
  plain.value = text;
  plain.addEventListener('keydown', time('plain'));
  app.append(plain);

  const host = document.createElement('div');
  host.addEventListener('keydown', time('editor'));
  app.append(host);
  const editor = mount(BodyEditor, {
    target: host,
    props: {
      id: 'note:typing',
      body: text,
      title: 'Typing',
      ports: {
        drafts: new DraftRegistry(() => 'local:probe'),
        send: async () => null,
        rename: async () => null,
        toast: () => undefined,
      },
      env: { resolve: () => null, readOnly: false },
    },
  });

  const rendered = document.createElement('div');
  app.append(rendered);

  const probe: TypingProbe = {
    startEditing: () => editor.start('end'),
    reset() {
      timings.editor = [];
      timings.plain = [];
    },
    samples: (field) => [...timings[field]],
    async render(chars) {
      const body = sampleNote(chars);
      await afterPaint();
      const start = performance.now();
      const view = mount(Markdown, {
        target: rendered,
        props: { body, env: { resolve: () => null, readOnly: true } },
      });
      flushSync();
      const end = await afterPaint();
      await unmount(view);
      return end - start;
    },
  };
  Reflect.set(window, 'typingProbe', probe);
  document.documentElement.dataset['probe'] = 'ready';
}
