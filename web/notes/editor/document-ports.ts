import { dispatch, type OpError } from '../../records/index';
import { openMenu, toast } from '../../runtime/index';
import type { CreateOffer, OfferType } from '../render/references';
import { SAVE_FAILED, type BodySend } from '../drafts/draft.svelte';
import { noteDrafts } from '../drafts/document-drafts';
import type { BodyEditorPorts, RenameRefusal } from './body-editor.svelte';
import { BodyFocusMarks } from './body-focus.svelte';

// How body editors of the document save: quietly through the write pipeline, refusals kept as their text.

export const RENAME_FAILED = 'Could not rename the page';

type Dispatch = typeof dispatch;

/** `body.set` with the base the draft started from; null when the pipeline accepted (applied or queued) it. */
export function bodySender(run: Dispatch = dispatch): BodySend {
  return async (id, body, base) => {
    let refusal: OpError | null = null;
    const result = await run(
      'body.set',
      { id, body, base },
      {
        quiet: true,
        onError: (error) => {
          refusal = error;
        },
      },
    );
    if (result) return null;
    return (refusal as OpError | null)?.message || SAVE_FAILED;
  };
}

export function pageRenamer(run: Dispatch = dispatch): BodyEditorPorts['rename'] {
  return async (id, title): Promise<RenameRefusal | null> => {
    let refusal: OpError | null = null;
    const result = await run(
      'page.rename',
      { id, title },
      {
        quiet: true,
        onError: (error) => {
          refusal = error;
        },
      },
    );
    if (result) return null;
    const error = refusal as OpError | null;
    return {
      message: error?.message || RENAME_FAILED,
      ...(error?.hint ? { hint: error.hint } : {}),
    };
  };
}

/** The notes of this document whose body starts editing when next shown. */
export const bodyFocus = new BodyFocusMarks();

/** Whether reloading the page now loses nothing a note editor holds or is saving. */
export function noteDraftsReloadSafe(): boolean {
  return noteDrafts.reloadSafe();
}

export function documentBodyPorts(): BodyEditorPorts {
  return {
    drafts: noteDrafts,
    send: bodySender(),
    rename: pageRenamer(),
    toast: (text) => void toast(text, { tone: 'error' }),
  };
}

/** For the workspace flush before a lock or a window close: every held unsaved draft is stored. */
export async function flushNoteDrafts(): Promise<boolean> {
  const failure = await noteDrafts.flush(bodySender());
  if (failure !== null) throw new Error(failure);
  return true;
}

/** The create offers of an unresolved reference as a menu; a pick creates the page and opens it. */
export function offerMenu(
  run: Dispatch = dispatch,
): (offers: readonly CreateOffer[], anchor: HTMLElement) => void {
  return (offers, anchor) =>
    openMenu(
      anchor,
      offers.map((offer, index) => ({
        id: `create-${index}`,
        label: offer.label,
        run: () => run('page.create', { type: offer.type, title: offer.title }, { nav: true }),
      })),
      { label: 'Create' },
    );
}

/**
 * Creates a person, project or place from a suggestion, quietly, and answers its mention ("@handle" or "#tag"),
 * or null when it was refused (the user has been told).
 */
export function suggestionCreator(
  run: Dispatch = dispatch,
  tell: (text: string) => void = (text) => void toast(text),
): (type: OfferType, title: string) => Promise<string | null> {
  return async (type, title) => {
    const result = await run('page.create', { type, title }, { quiet: true });
    const created = result?.changes.find(
      (change) => change.kind === 'rec' && change.before === null && change.after?.type === type,
    );
    const record = created?.kind === 'rec' ? created.after : null;
    if (!record) return null;
    const handle = type === 'person' ? record.handle : record.tag;
    if (typeof handle !== 'string' || handle === '') return null;
    tell(`Created ${typeof record.title === 'string' ? record.title : title}`);
    return `${type === 'person' ? '@' : '#'}${handle}`;
  };
}
