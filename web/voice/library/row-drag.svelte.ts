// Dragging recording rows onto a folder row or the rail's bookmarks button: a press that moves 6 pixels becomes a
// drag with a preview beside the pointer; releasing over a target drops, anything else cancels. A target that
// cannot take these rows (they are all in that folder already, bookmarks are still saving) is not highlighted,
// the preview says why instead, and releasing there tells the user so rather than dropping.

export const DRAG_THRESHOLD = 6;
export const PREVIEW_OFFSET = 12;
const FOLDER_TARGET = '[data-drop-folder]:not(:disabled)';
const BOOKMARKS_TARGET = '[data-rail-tool="bookmarks"]:not(:disabled)';

export type DropTarget =
  | { readonly kind: 'folder'; readonly id: string; readonly element: HTMLElement }
  | { readonly kind: 'bookmarks'; readonly element: HTMLElement };

export interface DragPorts {
  readonly view: Window;
  readonly drop: (ids: readonly string[], target: DropTarget) => void;
  /** Why the target cannot take the ids, or null when it can. */
  readonly refusal: (ids: readonly string[], target: DropTarget) => string | null;
  /** Tells the user why a release did not drop. */
  readonly refuse: (reason: string) => void;
}

/** The drop target under a point, if any. */
export function targetAt(doc: Document, x: number, y: number): DropTarget | null {
  const under = doc.elementFromPoint(x, y);
  const folder = under?.closest<HTMLElement>(FOLDER_TARGET);
  const id = folder?.dataset['dropFolder'];
  if (folder && id) return { kind: 'folder', id, element: folder };
  const bookmarks = under?.closest<HTMLElement>(BOOKMARKS_TARGET);
  return bookmarks ? { kind: 'bookmarks', element: bookmarks } : null;
}

export class RowDrag {
  /** The dragged ids once the pointer moved far enough. */
  ids = $state.raw<readonly string[]>([]);
  x = $state(0);
  y = $state(0);
  /** Why the target under the pointer would not take the rows, or null. */
  refused = $state<string | null>(null);
  readonly #ports: DragPorts;
  #hovered: HTMLElement | null = null;
  #stop: (() => void) | null = null;

  constructor(ports: DragPorts) {
    this.#ports = ports;
  }

  get dragging(): boolean {
    return this.ids.length > 0;
  }

  /** A press on a row: `ids` are what would be dragged. */
  press(event: PointerEvent, ids: readonly string[]): void {
    if (event.button !== 0 || (event.pointerType !== 'mouse' && event.pointerType !== 'pen'))
      return;
    this.cancel();
    const view = this.#ports.view;
    const startX = event.clientX;
    const startY = event.clientY;
    const move = (next: PointerEvent): void => {
      if (!this.dragging) {
        if (Math.hypot(next.clientX - startX, next.clientY - startY) < DRAG_THRESHOLD) return;
        this.ids = ids;
      }
      this.x = next.clientX + PREVIEW_OFFSET;
      this.y = next.clientY + PREVIEW_OFFSET;
      const target = targetAt(view.document, next.clientX, next.clientY);
      const refused = target ? this.#ports.refusal(this.ids, target) : null;
      this.refused = refused;
      this.#hover(target?.element ?? null, refused !== null);
    };
    const up = (next: PointerEvent): void => {
      const dragged = this.ids;
      const target = this.dragging ? targetAt(view.document, next.clientX, next.clientY) : null;
      this.cancel();
      if (!target || dragged.length === 0) return;
      const refused = this.#ports.refusal(dragged, target);
      // The click that follows the release belongs to the drop, not to the row or button under it.
      const swallow = (click: MouseEvent): void => {
        click.preventDefault();
        click.stopPropagation();
      };
      view.addEventListener('click', swallow, { capture: true, once: true });
      // A release away from where the press began raises no click; a later, unrelated click must go through.
      view.setTimeout(() => view.removeEventListener('click', swallow, { capture: true }), 0);
      if (refused === null) this.#ports.drop(dragged, target);
      else this.#ports.refuse(refused);
    };
    const key = (next: KeyboardEvent): void => {
      if (next.key === 'Escape' && this.dragging) {
        next.preventDefault();
        next.stopPropagation();
        this.cancel();
      }
    };
    const cancel = (): void => this.cancel();
    view.addEventListener('pointermove', move);
    view.addEventListener('pointerup', up);
    view.addEventListener('pointercancel', cancel);
    view.addEventListener('blur', cancel);
    view.addEventListener('keydown', key, { capture: true });
    this.#stop = () => {
      view.removeEventListener('pointermove', move);
      view.removeEventListener('pointerup', up);
      view.removeEventListener('pointercancel', cancel);
      view.removeEventListener('blur', cancel);
      view.removeEventListener('keydown', key, { capture: true });
    };
  }

  cancel(): void {
    this.#stop?.();
    this.#stop = null;
    this.#hover(null, false);
    this.refused = null;
    this.ids = [];
  }

  /** Marks the element under the pointer: `data-drop-hover` for a target, `data-drop-refused` for a refusal. */
  #hover(element: HTMLElement | null, refused: boolean): void {
    const mark = refused ? 'data-drop-refused' : 'data-drop-hover';
    if (element === this.#hovered && element?.hasAttribute(mark)) return;
    this.#hovered?.removeAttribute('data-drop-hover');
    this.#hovered?.removeAttribute('data-drop-refused');
    element?.setAttribute(mark, '');
    this.#hovered = element;
  }
}
