/** The application identity the root's screens show. */
export interface RootProduct {
  readonly label: string;
  readonly promise: string;
  readonly description: string;
}
