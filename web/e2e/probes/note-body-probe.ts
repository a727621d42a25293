// The entry of the note body probe page (end-to-end tests only): one body editor over a hostile stored body, with
// saves kept in memory. Every accepted save is appended to `#saves` as one line of JSON.
import '../../records/zod';
import '../../assets/styles/global.css';
import { mount } from 'svelte';
import { DraftRegistry } from '../../notes/drafts/draft-registry.svelte';
import BodyEditor from '../../notes/editor/BodyEditor.svelte';

export const HOSTILE_BODY = [
  '# Plan',
  '',
  '<script>window.__pwned = "script"</script>',
  '',
  '<img src=x onerror="window.__pwned = \'img\'"> and <b onclick="window.__pwned = \'click\'">bold</b>',
  '',
  '[click me](javascript:window.__pwned=1) [file](file:///etc/passwd) ![pic](data:text/html,<b>x</b>)',
  '',
  '- [ ] <iframe src="javascript:alert(1)"></iframe>',
].join('\n');

const target = document.getElementById('app');
const saves = document.createElement('output');
saves.id = 'saves';

if (target) {
  target.append(saves);
  mount(BodyEditor, {
    target,
    props: {
      id: 'note:probe',
      body: HOSTILE_BODY,
      title: 'Plan',
      ports: {
        drafts: new DraftRegistry(() => 'local:probe'),
        send: async (_id, body) => {
          // A save takes a while, so that typing can arrive while one is in flight.
          await new Promise((resolve) => setTimeout(resolve, 300));
          saves.append(`${JSON.stringify(body)}\n`);
          return null;
        },
        rename: async () => null,
        toast: () => undefined,
      },
      env: { resolve: () => null, readOnly: false },
    },
  });
  document.documentElement.dataset['probe'] = 'ready';
}
