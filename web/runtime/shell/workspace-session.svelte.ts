import { tick } from 'svelte';
import {
  actionsSettled,
  connectPipeline,
  dispatch,
  flushAll,
  liveActionCount,
  messageOf,
  redo,
  setBackend,
  typeOfId,
  undo,
  type PipelineBackend,
  type PrefMap,
} from '../../records/index';
import {
  connectWorkspacePrefs,
  deviceNamePref,
  getPref,
  setPref,
  type WorkspacePrefs,
} from '../prefs/index';
import { connectOverlays, overlays } from '../overlays/overlay-port.svelte';
import { sharedClock } from '../shared-clock.svelte';
import {
  bindKey,
  documentIsApple,
  focusedElement,
  startContextMenuKey,
  startKeys,
  WORKSPACE_SHORTCUTS,
  WorkspaceKeys,
  type ShortcutAction,
  type ShortcutId,
} from '../keys/index';
import { WorkspacePalette, type PaletteWiring } from '../palette/index';
import { registry } from '../registry/ui-registry';
import { RailStore } from '../rail/rail-store.svelte';
import { connectChromeNavigation } from '../router/chrome-navigation.svelte';
import { followRoutes } from '../router/follow-routes.svelte';
import { redirectHomeAtStart } from '../router/route-follower';
import type { Router } from '../router/router.svelte';
import type { FlushPorts } from './flush-ports';
import type { WorkspaceLink } from './mounted-workspace';
import { focusRegion, moveRegion } from './regions';
import type { SidebarMode } from './layout-state.svelte';
import { Shell } from './shell.svelte';
import { runWorkspaceFlush } from './workspace-flush';
import type { WorkspaceModel } from '../workspace-model.svelte';

// Everything the workspace app starts while it is mounted, in its order, and the one stop that undoes it: the
// preference store, the write pipeline's backend and services, the overlays, the router, the keys and the clock.
// The component only renders this session's state and hands it the user's presses.

/** What the workspace needs of the open vault; the local vault store serves. */
export interface ShellStore {
  readonly backend: PipelineBackend;
  /** Resolves when every queued write has finished. */
  idle(): Promise<void>;
  /** Stores the whole preference map in the vault. */
  savePrefs(prefs: PrefMap): Promise<void>;
}

/** What the entry module hands every workspace it mounts; the same for each unlock. */
export interface WorkspaceWiring {
  readonly router: Router;
  readonly model: WorkspaceModel;
  /** The vault root's line to the mounted workspace (its flush and settings screen). */
  readonly link: WorkspaceLink;
  /** The recording control and note draft savers the flush asks. */
  readonly flushPorts: FlushPorts;
  /** Connects the overlays (menus, pickers, sheets, toasts) for as long as the workspace is mounted. */
  readonly connectOverlays: (doc: Document) => () => void;
  /** The recordings and the recording and root commands of the palette and the actions menu. */
  readonly palette?: PaletteWiring;
  /** Renames the record a breadcrumb stands for; without it only items are renamed, by the item's rename. */
  readonly renameRecord?: RecordRenamer;
}

/** Renames the record of the page bar's last breadcrumb. */
export interface RecordRenamer {
  can(id: string): boolean;
  run(id: string, title: string): void;
}

const ITEM_RENAMER: RecordRenamer = {
  can: (id) => typeOfId(id) === 'item',
  run: (id, title) => void dispatch('item.rename', { id, title }),
};

export interface WorkspaceSessionOptions {
  readonly store: ShellStore;
  /** The preferences of the vault document. */
  readonly prefs: PrefMap | null | undefined;
  readonly wiring: WorkspaceWiring;
  readonly document: Document;
  readonly window: Window;
  /** Whether the workspace has a settings screen. */
  readonly hasSettings: () => boolean;
  /** The root is busy, locking, closing or showing a dialog: keys stay away. */
  readonly inert: () => boolean;
  /** The frame's element, for moving between its regions. */
  readonly frame: () => HTMLElement | undefined;
}

export const SIDEBAR_ID = 'workspace-sidebar';

export class WorkspaceSession {
  readonly shell: Shell;
  readonly rail: RailStore;
  readonly router: Router;
  readonly model: WorkspaceModel;
  readonly keys: WorkspaceKeys;
  /** The command palette, the shortcuts guide and the actions menu. */
  readonly palette: WorkspacePalette;
  readonly renameRecord: RecordRenamer;

  readonly #options: WorkspaceSessionOptions;
  readonly #prefs: WorkspacePrefs;
  #stops: (() => void)[] = [];

  constructor(options: WorkspaceSessionOptions) {
    this.#options = options;
    const { wiring, store, window: view, document: doc } = options;
    this.router = wiring.router;
    this.model = wiring.model;
    this.renameRecord = wiring.renameRecord ?? ITEM_RENAMER;
    const model = this.model;
    model.width = view.innerWidth;
    // The preferences first: the layout reads focus mode and the sidebar flag from them.
    this.#prefs = connectWorkspacePrefs(options.prefs, store, {
      failed: (message) => {
        model.error = message;
      },
    });
    this.shell = new Shell({
      document: doc,
      phone: () => model.phone,
      width: () => model.width,
      getPref,
      setPref,
      flush: () => this.flush(),
      toast: (text, toastOptions) => overlays.toast(text, toastOptions),
    });
    this.rail = new RailStore({ get: getPref, set: setPref });
    const layout = this.shell.layout;
    this.palette = new WorkspacePalette({
      wiring: wiring.palette,
      workspace: {
        sidebarVisible: () => layout.sidebarVisible,
        focus: () => layout.focus,
        hasSettings: options.hasSettings,
        chooseMode: (mode) => this.shell.chooseSidebarMode(mode as SidebarMode),
        toggleSidebar: () => layout.toggleSidebar(),
        toggleFocus: () => layout.toggleFocus(),
        openSettings: () => this.openSettings(),
      },
      state: () => (model.ready ? model.state : null),
      context: () => ({ state: model.state, today: model.today, now: sharedClock.now }),
      registry,
      open: (href) => this.open(href),
      failed: (message) => overlays.toast(message, { tone: 'error' }),
      apple: documentIsApple,
    });
    this.keys = new WorkspaceKeys(
      WORKSPACE_SHORTCUTS,
      (id) => this.#ownActions[id] ?? overlays.services.shortcuts[id],
      {
        inert: options.inert,
        overlayOpen: () => overlays.services.overlayOpen() || overlays.services.guideOpen(),
        sheetOpen: () => this.sheetOpen,
        paletteOpen: () => overlays.services.paletteOpen(),
        closePalette: () => overlays.services.closePalette(),
        apple: documentIsApple,
        document: () => doc,
      },
    );
  }

  /** A sheet shows: one is open, or the address names one (it opens as the sheet column mounts). */
  get sheetOpen(): boolean {
    const services = overlays.services;
    return (
      services.sheetHost !== null &&
      (services.sheetOpen() || (this.router.loc.query.get('sheet') ?? '') !== '')
    );
  }

  /** Saves everything pending: the lock, the window close, settings and navigation rely on it. */
  flush(): Promise<void> {
    const { document: doc, store, wiring } = this.#options;
    return runWorkspaceFlush({
      blur: () => {
        const focused = focusedElement(doc);
        if (focused instanceof HTMLElement || focused instanceof SVGElement) focused.blur();
      },
      recording: () => wiring.flushPorts.recordingControl(),
      flushEdits: flushAll,
      noteDrafts: () => wiring.flushPorts.noteDraftFlushers(),
      liveActions: liveActionCount,
      settleActions: actionsSettled,
      storePanes: () => this.shell.panes.storeIfChanged(),
      idle: () => store.idle(),
      prefsError: () => this.#prefs.lastError,
    });
  }

  openSettings(): Promise<boolean> {
    return this.#options.hasSettings() ? this.shell.openSettings() : Promise.resolve(false);
  }

  /** Saves pending edits before leaving the page; a failure is shown and the page stays. */
  async leave(navigate: () => void): Promise<void> {
    try {
      await this.flush();
    } catch (failure) {
      overlays.toast(messageOf(failure), { tone: 'error' });
      return;
    }
    navigate();
  }

  /** Saves pending edits, then opens the address with the settings and the phone sidebar closed; throws when
   *  the edits could not be saved (the page stays). */
  async open(href: string): Promise<void> {
    await this.flush();
    this.shell.closeSettings();
    this.shell.layout.phoneSidebar = false;
    this.router.go(href);
  }

  /** Escape closes the palette, the guide, the top overlay layer or the settings screen, in that order. */
  escape(): boolean {
    const services = overlays.services;
    if (services.paletteOpen()) {
      services.closePalette();
      return true;
    }
    if (services.guideOpen()) {
      services.closeGuide();
      return true;
    }
    if (services.closeTopLayer()) return true;
    if (this.shell.layout.settingsOpen) {
      this.shell.closeSettings();
      return true;
    }
    return false;
  }

  readonly #ownActions: Partial<Record<ShortcutId, ShortcutAction>> = {
    settings: () => (this.#options.hasSettings() ? void this.openSettings() : false),
    'focus-mode': () => this.shell.layout.toggleFocus(),
    navigation: () => this.shell.layout.toggleSidebar(),
    recordings: () => (this.model.ready ? void this.#focusSidebar() : false),
    'region-next': () => void this.#moveRegion(1),
    'region-previous': () => void this.#moveRegion(-1),
    undo: () => void undo(),
    redo: () => void redo(),
  };

  #moveRegion(step: 1 | -1): void {
    const frame = this.#options.frame();
    if (frame) moveRegion(frame, this.#options.document, step);
  }

  async #focusSidebar(): Promise<void> {
    this.shell.layout.showSidebar();
    await tick();
    const sidebar = this.#options.document.getElementById(SIDEBAR_ID);
    if (sidebar) focusRegion(sidebar);
  }

  /** On phones a press outside the sidebar, the rail and any open menu closes the sidebar. */
  #onOutsidePress = (event: PointerEvent): void => {
    const layout = this.shell.layout;
    if (!this.model.phone || !layout.phoneSidebar) return;
    const target = event.target;
    if (!(target instanceof Element)) return;
    if (target.closest(`#${SIDEBAR_ID}, .orbo-rail, [data-menu], [role="menu"]`)) return;
    layout.phoneSidebar = false;
  };

  /** Starts everything the mounted workspace runs, in order; `stop` undoes it. */
  start(): void {
    const { store, wiring, document: doc, window: view } = this.#options;
    const { router, model } = this;
    const stops = this.#stops;
    doc.documentElement.setAttribute('data-vandu-workspace', '');
    sharedClock.start();

    // Menus, pickers, sheets, toasts and banners float above the frame while the workspace is mounted.
    stops.push(wiring.connectOverlays(doc));
    stops.push(connectOverlays(this.palette.services(overlays.services)));
    setBackend(store.backend);
    connectPipeline({
      toasts: {
        show: (toast) =>
          overlays.toast(toast.text, {
            ...(toast.tone === 'error' ? { tone: 'error' as const } : {}),
            ...(toast.name !== undefined ? { name: toast.name } : {}),
            ...(toast.undo !== undefined ? { undoTx: toast.undo } : {}),
          }),
      },
      navigation: { current: () => router.hash, open: (hash) => router.go(hash) },
      view: {
        current: () => (model.ready ? model.state : null),
        publish: (state) => model.replaceState(state),
      },
      now: () => sharedClock.now,
      deviceName: deviceNamePref,
    });
    model.status = store.backend.status.get();
    stops.push(store.backend.status.subscribe((status) => (model.status = status)));

    stops.push(router.start());
    redirectHomeAtStart(router);
    stops.push(followRoutes(router, () => void this.openSettings()).stop);
    stops.push(startKeys());
    // The Menu key and Shift+F10 open whatever menu a right click would open.
    stops.push(startContextMenuKey(doc));
    stops.push(this.keys.start(view));
    stops.push(bindKey('escape', () => this.escape(), { allowInInput: true }));
    stops.push(this.palette.bindPlaces(bindKey));
    stops.push(connectChromeNavigation(router, view));
    // The router follows the clock and the layout: the calendar's defaults depend on them.
    stops.push(
      $effect.root(() => {
        $effect(() => {
          router.today = model.today;
          router.phone = model.phone;
        });
      }),
    );

    const onResize = (): void => {
      model.width = view.innerWidth;
    };
    view.addEventListener('resize', onResize);
    stops.push(() => view.removeEventListener('resize', onResize));
    doc.addEventListener('pointerdown', this.#onOutsidePress, { capture: true });
    stops.push(() =>
      doc.removeEventListener('pointerdown', this.#onOutsidePress, { capture: true }),
    );

    stops.push(
      wiring.link.attach({
        flush: () => this.flush(),
        showSettings: () => this.openSettings(),
        closeSettings: () => this.shell.closeSettings(),
      }),
    );

    void Promise.resolve()
      .then(() => store.backend.init())
      .then(
        (state) => {
          model.replaceState(state);
          model.ready = true;
        },
        (failure: unknown) => {
          model.error = messageOf(failure);
        },
      );
  }

  /** Undoes `start` (and what the constructor connected), newest first; the model is as a workspace starts. */
  stop(): void {
    for (const stop of this.#stops.splice(0).reverse()) stop();
    this.shell.dispose();
    setBackend(null);
    this.#prefs.disconnect();
    sharedClock.stop();
    this.model.reset();
    this.#options.document.documentElement.removeAttribute('data-vandu-workspace');
  }
}
