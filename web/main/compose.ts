import { dispatch, flushAll } from '../records/index';
import {
  browserDownloads,
  offerDownload,
  ThemeState,
  connectBuiltinSheets,
  connectOverlays,
  connectOverlayServices,
  connectWorkspaceParts,
  FlushPorts,
  focusedElement,
  isTyping,
  keyBindings,
  overlays,
  provideRailTools,
  router,
  setFolderTargets,
  toast,
  workspace,
  WorkspaceLink,
  type WorkspaceWiring,
} from '../runtime/index';
import {
  IDLE_CHECK_MS,
  openVaultDatabase,
  VaultDatabase,
  VaultRoot,
  vaultCommands,
  watchLockTriggers,
} from '../vault/index';
import {
  createVoiceControls,
  isRecording,
  recordingCommands,
  recordingMenuItems,
  recordingSearch,
  recordRailTool,
  VoiceLibrary,
  voiceShortcuts,
  type VoiceControls,
} from '../voice/index';
import {
  createSheetLoader,
  flushNoteDrafts,
  itemSheetLoader,
  notesFolderTargets,
  noteDraftsReloadSafe,
  ObjectPagePart,
  recordRenamer,
  recordSheetLoader,
} from '../notes/index';
import type { ReloadPorts } from '../records/index';
import { closeWindow, type CloseRequests } from './close-request';
import { documentReloadPorts, watchCodeReload } from './code-reload';
import { watchReminders } from './reminders';

// The composition root of the document: the one place that builds the services and hands each what it needs.
// The vault root reaches the workspace through the link and the flush ports; the workspace gets the same link,
// ports, router and model each time the root mounts it after an unlock.

export interface DocumentServices {
  readonly root: VaultRoot;
  /** The vault root's line to the mounted workspace: its flush and settings screen. */
  readonly link: WorkspaceLink;
  /** What every workspace the root mounts is wired with. */
  readonly wiring: WorkspaceWiring;
  /** The recording controls every record button, shortcut, menu and the voice page share. */
  readonly voice: VoiceControls;
  /** Starts what runs for the life of the page (lock triggers, close requests, theme, key cover, the vault
   *  root itself); returns the one function that stops it all. */
  start(): () => void;
}

export interface DocumentEnvironment {
  readonly window: Window;
  readonly document: Document;
  /** The window's close requests, listened to since before anything was mounted. */
  readonly closeRequests: CloseRequests;
  /** How the page checks for a new document and reloads into it; the window's own when not given. */
  readonly reloadPorts?: ReloadPorts;
}

export function composeDocument(env: DocumentEnvironment): DocumentServices {
  const { window: view, document: doc, closeRequests } = env;
  const theme = new ThemeState(doc.documentElement);
  const link = new WorkspaceLink();
  const flushPorts = new FlushPorts();
  // Locking and closing store what note editors hold unsaved, so nothing typed is lost.
  flushPorts.onNoteDraftFlush(flushNoteDrafts);
  // A running recording is stopped and saved by every workspace flush (lock, close, hidden window); moving to it
  // saves only the pending edits, which must not stop it.
  const voice = createVoiceControls({
    go: (route) => router.go(route),
    flush: flushAll,
    closeSettings: () => link.closeSettings(),
    toastError: (text) => void toast(text, { tone: 'error' }),
  });
  flushPorts.connectRecording(voice.control());
  const root = new VaultRoot({
    openDatabase: async () => new VaultDatabase(await openVaultDatabase()),
    now: () => Date.now(),
    hidden: () => doc.visibilityState === 'hidden',
    reload: () => view.location.reload(),
    flush: () => link.flush(),
    isRecording: () => flushPorts.isRecording(),
    persistStorage: async () => view.navigator.storage?.persist?.(),
    closeWindow: () => closeWindow(view),
    download: (blob, name) => offerDownload(blob, name, browserDownloads(view)),
    theme,
  });
  // The palette and the workspace actions menu reach the recording controls and the root's commands.
  const recording = {
    live: () => voice.live,
    record: () => voice.record(),
    meeting: () => voice.recordMeeting(),
  };
  const wiring: WorkspaceWiring = {
    router,
    model: workspace,
    link,
    flushPorts,
    // The page bar's last breadcrumb renames folders, pages and notes as their own titles do.
    renameRecord: recordRenamer(
      () => workspace.state,
      (op, args) => dispatch(op, args),
    ),
    // The recording shortcuts (record, the Record menu) join the overlays' own while the workspace is mounted; so
    // do the object page, the item sheet and the folder picker's move rules of the notes feature.
    connectOverlays: (target) => {
      const stops = [
        connectOverlayServices(target),
        connectOverlays({
          shortcuts: { ...overlays.services.shortcuts, ...voiceShortcuts(voice, () => view) },
        }),
        connectBuiltinSheets({
          item: itemSheetLoader,
          record: recordSheetLoader,
          create: createSheetLoader,
        }),
        setFolderTargets(notesFolderTargets),
        connectWorkspaceParts({ objectPage: ObjectPagePart, sidebar: VoiceLibrary }),
      ];
      return () => {
        for (const stop of stops.reverse()) stop();
      };
    },
    palette: {
      recordings: recordingSearch(() => (workspace.ready ? workspace.state : null)),
      listedApart: isRecording,
      recordingCommands: () => recordingCommands(recording),
      recordingMenu: () => recordingMenuItems(recording),
      rootCommands: () =>
        vaultCommands({
          protected: root.protected,
          dark: root.dark,
          backUp: () => root.backUp(),
          openRestore: () => root.openRestore(),
          lock: () => root.lock(),
          toggleTheme: () => root.toggleTheme(),
        }),
    },
  };

  function start(): () => void {
    const stops = [
      watchLockTriggers(root, {
        window: view,
        document: doc,
        every: (tick, ms) => {
          const timer = view.setInterval(tick, ms);
          return () => view.clearInterval(timer);
        },
        checkEvery: IDLE_CHECK_MS,
      }),
      closeRequests.takeOver(() => root.closeRequest()),
      theme.listen(view),
      // Recovery of recordings an earlier document left unfinished, once each opened vault is ready.
      voice.watch(() => workspace.ready),
      provideRailTools(() => [
        recordRailTool({ live: voice.live, record: () => void voice.record() }),
      ]),
      // Reminders fire and announce themselves from each opening of the vault to its closing.
      watchReminders(view, doc),
      // After its code failed to load, the page reloads into the new document only when that loses nothing:
      // no overlay or sheet is open, the focus is not in a field, and no note editor holds unsaved text.
      watchCodeReload(env.reloadPorts ?? documentReloadPorts(view, doc), [
        () => overlays.services.overlayOpen() || overlays.services.sheetOpen(),
        () => isTyping(focusedElement(doc)),
        () => !noteDraftsReloadSafe(),
      ]),
    ];
    keyBindings.setCover(() => root.locking);
    void root.start();
    return () => {
      keyBindings.setCover(() => false);
      for (const stop of stops.reverse()) stop();
    };
  }

  return { root, link, wiring, voice, start };
}
