// The entry of the note body probe page (end-to-end tests only): one body editor over a hostile stored body, with
// saves kept in memory, or shared with other pages of the probe through local storage when the address names a
// channel (`?channel=<name>`). Every accepted save is appended to `#saves` as one line of JSON.
import '../../records/zod';
import '../../assets/styles/global.css';
import { mount } from 'svelte';
import NoteBodyProbe from './NoteBodyProbe.svelte';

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
  mount(NoteBodyProbe, {
    target,
    props: {
      initial: HOSTILE_BODY,
      channel: new URLSearchParams(location.search).get('channel'),
      saved: (body: string) => saves.append(`${JSON.stringify(body)}\n`),
    },
  });
  document.documentElement.dataset['probe'] = 'ready';
}
