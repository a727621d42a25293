// Page helpers for every layer that renders: focus handling of dialogs and overlays. Plain DOM, no records and no
// application state, so the vault's screens and the workspace's overlays share one implementation.

export {
  firstField,
  focusedElement,
  focusedIn,
  focusLost,
  refocus,
  tabbables,
  trapFocus,
  wrapTab,
} from './focus';
export type { FocusTrapOptions } from './focus';
export { modalFocus } from './modal-focus';
export type { ModalFocusOptions } from './modal-focus';
