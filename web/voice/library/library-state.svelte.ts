import type { OpError, TransactionResult, WorkspaceState } from '../../records/index';
import { collapsedWith, expandedTo, folderTree, navigableIds, type TreeRow } from './folder-tree';
import { leavesPage, type SelectionOp } from './library-actions';
import type { LibraryBookmarks } from './library-bookmarks.svelte';
import { idSet, indexById, libraryRecordings, type LibraryRecording } from './library-recordings';
import {
  PURGE_BUTTON,
  PURGE_TEXT,
  purgeQuestion,
  SELECTION_FAILED,
  STOP_FIRST,
} from './library-texts';
import {
  defaultOrder,
  searchRecordings,
  sortedView,
  type LibraryView,
  type SortOrder,
} from './library-views';
import {
  EMPTY_SELECTION,
  pruneSelection,
  selectAll,
  selectedInOrder,
  selectOnly,
  selectRange,
  toggleRow,
  type Selection,
} from './selection';

// One library's view state (view, search, orders, collapsed folders, selection, the running action) and the rows
// derived from the workspace on every change. Nothing here is stored.

export interface LibraryPorts {
  readonly state: () => WorkspaceState;
  readonly recent: () => readonly string[];
  readonly bookmarks: LibraryBookmarks;
  /** The folders a new vault starts with. */
  readonly seeded: ReadonlySet<string>;
  /** The id of the recording being captured, or null. */
  readonly liveId: () => string | null;
  readonly flush: () => Promise<void>;
  readonly dispatch: (
    op: string,
    args: Readonly<Record<string, unknown>>,
    options: { readonly onError: (error: OpError) => void },
  ) => Promise<TransactionResult | null>;
  readonly confirm: (request: {
    readonly title: string;
    readonly text: string;
    readonly confirm: string;
    readonly danger: true;
  }) => Promise<{ readonly ok: boolean }>;
  /** The open page's route, and the route of a recording. */
  readonly openRoute: () => string;
  readonly routeOf: (id: string) => string;
  readonly go: (route: string) => void;
}

export const NOTES_ROUTE = '#/notes';

export class LibraryState {
  view = $state<LibraryView>('recordings');
  search = $state('');
  #orders = $state<{ recent: SortOrder; other: SortOrder }>({ recent: 'recent', other: 'newest' });
  #collapsed = $state.raw<ReadonlySet<string>>(idSet([]));
  #selection = $state.raw<Selection>(EMPTY_SELECTION);
  #busy = $state(false);
  /** The last failure of a selection action, shown under the selection bar. */
  error = $state<string | null>(null);

  readonly #ports: LibraryPorts;

  readonly all = $derived.by(() => libraryRecordings(this.#ports.state()));
  readonly byId = $derived(indexById(this.all));
  // Sorted apart from the search, so a keystroke only filters the sorted list again.
  readonly #sorted = $derived.by(() =>
    sortedView(this.all, this.view, this.order, {
      recent: this.#ports.recent(),
      bookmarks: this.#ports.bookmarks.ids,
    }),
  );
  readonly listing = $derived.by(() => ({
    total: this.#sorted.total,
    listed: searchRecordings(this.#sorted.listed, this.search),
  }));
  readonly rows = $derived.by<TreeRow[]>(() =>
    this.view === 'folders'
      ? folderTree({
          records: this.#ports.state().recs.values(),
          listed: this.listing.listed,
          collapsed: this.#collapsed,
          searching: this.searching,
          seeded: this.#ports.seeded,
        })
      : this.listing.listed.map((recording) => ({
          kind: 'recording' as const,
          id: recording.id,
          depth: 0,
        })),
  );
  readonly visible = $derived(navigableIds(this.rows));
  readonly selection = $derived(pruneSelection(this.#selection, this.visible));
  readonly selectedIds = $derived(selectedInOrder(this.selection, this.visible));

  constructor(ports: LibraryPorts) {
    this.#ports = ports;
  }

  get order(): SortOrder {
    return this.view === 'recent' ? this.#orders.recent : this.#orders.other;
  }

  get searching(): boolean {
    return this.search.trim() !== '';
  }

  get busy(): boolean {
    return this.#busy;
  }

  get bookmarks(): LibraryBookmarks {
    return this.#ports.bookmarks;
  }

  recording(id: string): LibraryRecording | undefined {
    return this.byId.get(id);
  }

  isLive(id: string): boolean {
    return this.#ports.liveId() === id;
  }

  /** Another view: the selection and the search start again. */
  setView(view: LibraryView): void {
    if (view === this.view) return;
    this.view = view;
    this.search = '';
    this.#selection = EMPTY_SELECTION;
    this.error = null;
  }

  setOrder(order: SortOrder): void {
    if (this.view === 'recent') this.#orders = { ...this.#orders, recent: order };
    else
      this.#orders = {
        ...this.#orders,
        other: order === 'recent' ? defaultOrder(this.view) : order,
      };
  }

  isCollapsed(id: string): boolean {
    return this.#collapsed.has(id);
  }

  collapse(id: string): void {
    this.#collapsed = collapsedWith(this.#collapsed, id);
  }

  /** Opens the folder and every folder above it. */
  expand(id: string): void {
    const state = this.#ports.state();
    this.#collapsed = expandedTo(this.#collapsed, id, (folder) => {
      const parent: unknown = state.recs.get(folder)?.['parent'];
      return typeof parent === 'string' ? parent : null;
    });
  }

  toggleFolder(id: string): void {
    if (this.#collapsed.has(id)) this.expand(id);
    else this.collapse(id);
  }

  // The selection.
  isSelected(id: string): boolean {
    return this.selection.ids.has(id);
  }

  toggle(id: string): void {
    this.#selection = toggleRow(this.selection, id);
  }

  selectOnly(id: string): void {
    this.#selection = selectOnly(id);
  }

  selectRange(id: string, add: boolean): void {
    this.#selection = selectRange(this.selection, this.visible, id, add);
  }

  selectAll(): void {
    this.#selection = selectAll(this.visible);
  }

  clearSelection(): void {
    this.#selection = EMPTY_SELECTION;
    this.error = null;
  }

  /** Whether every one of the ids is bookmarked. */
  allBookmarked(ids: readonly string[]): boolean {
    const marked = this.#ports.bookmarks.ids;
    return ids.length > 0 && ids.every((id) => marked.has(id));
  }

  liveAmong(ids: readonly string[]): boolean {
    const live = this.#ports.liveId();
    return live !== null && ids.includes(live);
  }

  /**
   * Runs a selection operation on the ids (the selection by default): refused before dispatch while another
   * runs or the live recording is among them; purging asks first. Returns whether it was applied; a failure is
   * kept in `error`.
   */
  async run(
    op: SelectionOp,
    ids: readonly string[] = this.selectedIds,
    folder?: string,
  ): Promise<boolean> {
    if (this.#busy || ids.length === 0 || this.liveAmong(ids)) return false;
    this.#busy = true;
    this.error = null;
    try {
      await this.#ports.flush();
      if (op === 'purge') {
        const answer = await this.#ports.confirm({
          title: purgeQuestion(ids.length),
          text: PURGE_TEXT,
          confirm: PURGE_BUTTON,
          danger: true,
        });
        if (!answer.ok) return false;
        await this.#ports.flush();
      }
      if (this.liveAmong(ids)) throw new Error(STOP_FIRST);
      const open = this.#ports.openRoute();
      const wasOpen = ids.some((id) => this.#ports.routeOf(id) === open);
      let refusal: OpError | null = null;
      const result = await this.#ports.dispatch(
        `voice.selection.${op}`,
        { ids: [...ids], ...(op === 'move' ? { folder } : {}) },
        {
          onError: (error) => {
            refusal = error;
          },
        },
      );
      if (!result) {
        const message = (refusal as OpError | null)?.message;
        throw new Error(message ? message : SELECTION_FAILED);
      }
      this.#selection = EMPTY_SELECTION;
      if (wasOpen && leavesPage(op)) this.#ports.go(NOTES_ROUTE);
      return true;
    } catch (error) {
      this.error = error instanceof Error && error.message ? error.message : SELECTION_FAILED;
      return false;
    } finally {
      this.#busy = false;
    }
  }

  /** Bookmarks the ids unless every one already is, else removes them; clears the selection after. */
  async toggleBookmarks(ids: readonly string[] = this.selectedIds): Promise<boolean> {
    if (ids.length === 0) return false;
    this.error = null;
    try {
      await this.#ports.bookmarks.change(ids, !this.allBookmarked(ids));
      this.#selection = EMPTY_SELECTION;
      return true;
    } catch (error) {
      this.error = error instanceof Error ? error.message : String(error);
      return false;
    }
  }
}
