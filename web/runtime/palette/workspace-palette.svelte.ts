import { messageOf, type StoredRecord, type WorkspaceState } from '../../records/index';
import type { KeyHandler, BindingOptions } from '../keys/bindings';
import { WORKSPACE_SHORTCUTS } from '../keys/shortcuts';
import type { MenuItem } from '../overlays/menus/menu-items';
import type { OverlayServices } from '../overlays/overlay-port.svelte';
import type { CommandRecord, ObjectContext, SidebarEntry } from '../registry/types';
import { GuideState } from './guide.svelte';
import { CommandPalette } from './palette.svelte';
import type { PaletteEntry, PaletteSearch } from './palette-rows';
import { recordSearch } from './record-search';
import { guideSections, type GuideSection } from './shortcut-guide';
import {
  actionsMenuItems,
  appEntries,
  placeEntries,
  registryEntries,
  workspaceCommands,
  type AppCommand,
  type WorkspaceCommandPorts,
} from './workspace-commands';

// The palette, the shortcuts guide and the workspace actions menu of one mounted workspace, with what the entry
// module hands it (the recordings, the recording commands, the root's commands) and what the features registered.

/** What the entry module gives the palette and the actions menu of every workspace it mounts. */
export interface PaletteWiring {
  /** The recordings, found by title and note. */
  readonly recordings?: PaletteSearch;
  /** Records the recordings search lists, kept out of the search by title. */
  readonly listedApart?: (record: StoredRecord) => boolean;
  /** Recording commands, listed first. */
  readonly recordingCommands?: () => readonly PaletteEntry[];
  /** Recording entries, first in the actions menu. */
  readonly recordingMenu?: () => readonly MenuItem[];
  /** The vault root's commands, listed after the workspace's own. */
  readonly rootCommands?: () => readonly AppCommand[];
}

/** The registry's parts the palette reads. */
export interface PaletteRegistry {
  readonly commands: ReadonlyMap<string, CommandRecord>;
  readonly nav: readonly SidebarEntry[];
}

export type PaletteOpenPorts = Omit<WorkspaceCommandPorts, 'openGuide'>;

export interface WorkspacePaletteOptions {
  readonly wiring?: PaletteWiring | undefined;
  readonly workspace: PaletteOpenPorts;
  readonly state: () => WorkspaceState | null;
  readonly context: () => ObjectContext;
  readonly registry: PaletteRegistry;
  /** Saves pending edits, closes the settings and the phone sidebar, then goes to the address. */
  readonly open: (href: string) => Promise<unknown>;
  /** Shows a failure of what a key started (an error toast). */
  readonly failed: (message: string) => void;
  readonly apple: () => boolean;
}

export type BindKey = (combo: string, fn: KeyHandler, options?: BindingOptions) => () => void;

export class WorkspacePalette {
  readonly palette: CommandPalette;
  readonly guide = new GuideState();
  readonly #options: WorkspacePaletteOptions;
  readonly #ports: WorkspaceCommandPorts;

  constructor(options: WorkspacePaletteOptions) {
    this.#options = options;
    this.#ports = { ...options.workspace, openGuide: () => this.openGuide() };
    const { wiring } = options;
    this.palette = new CommandPalette({
      open: options.open,
      sources: {
        recordings: wiring?.recordings,
        records: recordSearch(
          options.state,
          wiring?.listedApart ? { skip: wiring.listedApart } : {},
        ),
        commands: () => this.commands(),
      },
    });
  }

  /** Every command of the palette, in order: recording, workspace, root, then the features'. */
  commands(): PaletteEntry[] {
    const { wiring, registry, apple, context } = this.#options;
    const own = [
      ...(wiring?.recordingCommands?.() ?? []),
      ...workspaceCommands(this.#ports),
      ...appEntries(wiring?.rootCommands?.() ?? []),
    ];
    const places = placeEntries(registry.nav, apple());
    return [
      ...own,
      ...places,
      ...registryEntries(registry.commands.values(), context(), [...own, ...places], apple()),
    ];
  }

  /** The workspace actions menu's entries. */
  menuItems(): MenuItem[] {
    const { wiring } = this.#options;
    return actionsMenuItems(wiring?.recordingMenu?.() ?? [], {
      ...this.#ports,
      rootCommands: () => wiring?.rootCommands?.() ?? [],
    });
  }

  /** The guide's sections for this platform. */
  guideSections(): GuideSection[] {
    return guideSections(WORKSPACE_SHORTCUTS, this.#options.registry.nav, this.#options.apple());
  }

  openGuide(): void {
    this.palette.close();
    this.guide.show();
  }

  /**
   * The overlay services with the palette and the guide: both count as open overlays, and the search and help
   * shortcuts open them.
   */
  services(before: OverlayServices): Partial<OverlayServices> {
    return {
      overlayOpen: () => before.overlayOpen() || this.palette.isOpen || this.guide.isOpen,
      paletteOpen: () => this.palette.isOpen,
      closePalette: () => void this.palette.close(),
      guideOpen: () => this.guide.isOpen,
      closeGuide: () => void this.guide.close(),
      shortcuts: {
        ...before.shortcuts,
        search: () => this.palette.toggle(),
        help: () => this.openGuide(),
      },
    };
  }

  /** Binds the "g" sequences of the features' places; returns the remover. */
  bindPlaces(bind: BindKey): () => void {
    const open = this.#options.open;
    const removers = this.#options.registry.nav
      .filter((place) => place.kbd)
      .map((place) =>
        bind(place.kbd ?? '', () => {
          open(place.href).catch((failure: unknown) => this.#options.failed(messageOf(failure)));
        }),
      );
    return () => {
      for (const remove of removers) remove();
    };
  }
}
