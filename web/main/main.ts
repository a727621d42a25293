import '../records/zod';
import '../assets/styles/global.css';
import { flushSync, mount } from 'svelte';
import { defineWorkspaceFeatures, setOps } from '../records/index';
import { calendarTimeline, calendarUnit } from '../calendar/index';
import { notesUnit } from '../notes/index';
import { todoTimeline, todosSection, todosUnit } from '../todos/index';
import { voiceUnit } from '../voice/index';
import { registry } from '../runtime/index';
import { baseSections } from './base-sections';
import { boot } from './boot';
import { CloseRequests } from './close-request';
import { composeDocument } from './compose';
import { fetchModule, preloadModulesFallback } from './preload-fallback';
import { PRODUCT } from './product';
import Root from './Root.svelte';

const target = document.getElementById('app');
if (!target) throw new Error('The page has no #app element to mount the workspace on.');

// The services exist before the boot: the voice unit's commands run on the document's recording controls. They
// start only once the root view is mounted.
const closeRequests = new CloseRequests();
closeRequests.listen(window);
const services = composeDocument({ window, document, closeRequests });

boot({
  registry,
  preload: () => void preloadModulesFallback(document, (href) => fetchModule(document, href)),
  // Planned todos and events reach the calendar plan through the todos' and the calendar's timelines.
  defineFeatures: () =>
    defineWorkspaceFeatures({ todos: todoTimeline, calendar: calendarTimeline }),
  // Feature operations register themselves as their modules load, beside the engine's own.
  connectOps: () =>
    setOps(async () => {
      const ops = await import('../records/ops/index');
      await import('../voice/ops/index');
      await import('../todos/ops/index');
      await import('../calendar/ops/index');
      await import('../notes/ops/index');
      return ops;
    }),
  // The Activity, Backlinks and Todos sections join when their components exist.
  baseSections: baseSections({ todos: todosSection }),
  // The reminder contributions join as their feature is built.
  units: {
    todos: todosUnit,
    calendar: calendarUnit,
    notes: notesUnit,
    voice: voiceUnit(services.voice, () => window),
  },
  mount: () => {
    document.documentElement.dataset.product = PRODUCT.kind;
    mount(Root, { target, props: { services } });
    // The services start once the root view is mounted and its first effects have run; they live as long as the
    // page.
    flushSync();
    services.start();
  },
});
