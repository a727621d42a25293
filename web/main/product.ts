// What this build of the workspace is. The lock screen, the top bar and the vault layer read it; the document root
// carries its kind as `data-product`.

export interface Product {
  readonly kind: string;
  readonly label: string;
  readonly promise: string;
  readonly description: string;
}

export const PRODUCT: Product = Object.freeze({
  kind: 'voice',
  label: 'Voice',
  promise: 'Keep the thought.',
  description: 'Record voice memos and meetings. Audio and notes stay encrypted on this device.',
});
