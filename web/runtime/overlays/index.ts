// The overlay services: everything that floats above the page. One layer stack decides what Escape closes first;
// sheets live in the URL; menus, pickers and the confirm dialog are one at a time; toasts and reminder banners
// leave by themselves. The workspace connects them with `connectOverlayServices` (or takes `overlayServices` and
// `overlayToastPort` separately). The hosts of sheets, menus, pickers and the confirm dialog are loaded on first use
// (through `SheetSlot` and `OverlayHosts`), so they are not exported here.

// Layers
export { LAYER_RANKS, LayerHandle, LayerStack } from './layers/layer-stack';
export type { LayerEntry, LayerKind } from './layers/layer-stack';
export { closeTopLayer, layerHandle, layers, pushLayer } from './layers/layers.svelte';

// Environment and connection
export { documentEnvironment, overlayEnvironment, setOverlayEnvironment } from './environment';
export type { OverlayEnvironment } from './environment';
export { connectOverlayServices, overlayOpen, overlayServices, overlayToastPort } from './services';
export { connectOverlays, overlays, OverlayPort } from './overlay-port.svelte';
export type { OverlayServices } from './overlay-port.svelte';
export { default as OverlayHosts } from './OverlayHosts.svelte';

// Sheets
export { parseSheetAddress, sheetAddress } from './sheets/sheet-address';
export type { ParsedSheet, SheetArgs, SheetArgsInput } from './sheets/sheet-address';
export {
  closeSheet,
  currentSheet,
  DRAFT_DISCARDED,
  openSheet,
  SHEET_PARAM,
  sheets,
  SheetStore,
} from './sheets/sheets.svelte';
export type { SheetDraft, SheetPorts, SheetRouter } from './sheets/sheets.svelte';
export { chooseSheet, connectBuiltinSheets } from './sheets/sheet-choice';
export type { BuiltinSheets, SheetChoice } from './sheets/sheet-choice';
export { sheetDraft } from './sheets/draft-context';
export type { SheetDraftContext } from './sheets/draft-context';
export type { SheetButton } from './sheets/sheet-frame';
export { default as SheetFrame } from './sheets/SheetFrame.svelte';
export { default as SheetSlot } from './sheets/SheetSlot.svelte';

// Floating position
export { floatingPosition } from './floating/floating';
export type { FloatingInput, FloatingPosition } from './floating/floating';

// Menus
export { canRun, foldText, menuItemId, visibleItems } from './menus/menu-items';
export type { MenuItem, ShownItem } from './menus/menu-items';
export {
  closeMenu,
  DEFAULT_MENU_LABEL,
  installMenuOutsideCloser,
  isInMenu,
  menuItem,
  menus,
  MenuStore,
  openMenu,
} from './menus/menus.svelte';
export type { MenuOptions, MenuPoint, MenuRequest } from './menus/menus.svelte';

// Pickers
export type {
  ChoicePickerRequest,
  DatePickerRequest,
  FolderPickerRequest,
  PickerRequest,
  RelationPickerRequest,
} from './pickers/picker-requests';
export { closePicker, openPicker, pickers, PickerStore } from './pickers/pickers.svelte';
export { TypeAheadBuffer } from './pickers/typeahead';
export { basicFolderTargets, setFolderTargets } from './pickers/folder-rows';
export type { FolderChoices, FolderTargets, FolderTree } from './pickers/folder-rows';
export { setPickerOperations } from './pickers/picker-operations';
export type { PickerOperations } from './pickers/picker-operations';

// Confirm
export { confirm, confirms, ConfirmStore, DEFAULT_CONFIRM_LABEL } from './confirm/confirm.svelte';
export type { ConfirmInput, ConfirmRequest, ConfirmResult } from './confirm/confirm.svelte';

// Toasts
export { shortText } from './toasts/short-text';
export {
  dismissToast,
  pauseToast,
  resumeToast,
  toast,
  TOAST_MS,
  toasts,
  ToastStore,
} from './toasts/toasts.svelte';
export type { Toast, ToastAction, ToastOptions, ToastUndo } from './toasts/toasts.svelte';
export { default as ToastStack } from './toasts/ToastStack.svelte';

// Banners
export type { Banner } from './banners/banner-rules';
export { BANNER_MS, BannerStore } from './banners/banners.svelte';
export type { BannerActions, BannerRequest } from './banners/banners.svelte';
export {
  banners,
  dismissBanner,
  mountBanners,
  pauseBanner,
  pushBanner,
  resumeBanner,
} from './banners/banner-service';

// Tooltips
export { tooltip, tooltips, TooltipStore, TOOLTIP_ID } from './tooltips/tooltips.svelte';
export type { TooltipValue } from './tooltips/tooltip-rules';
export { default as TooltipHost } from './tooltips/TooltipHost.svelte';
